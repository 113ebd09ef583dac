#pragma once
// What a careless or hostile hand leaves in the values the program keeps between runs: texts of
// the wrong type, size or length, numbers that are not finite, ranges the wrong way round, values
// removed, under either root.
#include <string>
#include <vector>

#include <cstdint>

#include "e2e/hostile_texts.h"
#include "engine/eval_context.h"
#include "graph/shared_variables.h"
#include "settings/kept_view.h"

namespace corvane::e2e {

// Changes the view's stored values (equations, ranges, zoom factor, hidden curves, the first kept
// variables and their count) at random; each change is
// described in one line of the result. Empty when the registry refused one (the reason is then
// the last line).
std::vector<std::string> PlantStoredGarbage(Random& random, bool& planted);

// The view start-up must restore from what the registry holds now, by the program's own rules:
// the machine root first, then the user root, each value checked on its own.
KeptView ExpectedKeptView();
// The hidden curves and the console's variables it must restore, likewise.
std::uint32_t ExpectedHiddenCurves();
struct ExpectedConsole {
  ExpectedConsole();
  EvalContext context;
  SharedVariables variables{context};
};

}  // namespace corvane::e2e
