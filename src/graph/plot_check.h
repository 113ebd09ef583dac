#pragma once
// The checks of the plot command, shared by the program and the headless renderer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "graph/equation_references.h"
#include "graph/graph_options.h"
#include "graph/shared_variables.h"

namespace corvane {

struct UserMessage {
  std::string text;
  std::string caption;  // every message here carries the warning icon
  int slot = -1;        // the equation slot (0 to 7) the message is about, when there is one
};

inline const char* const kInvalidRange = "Invalid range";
inline const char* const kPairsMessage = "Parametric equations must be in pairs";
inline const char* const kUnableToEvaluate = "Unable to evaluate the expression ";
inline const char* const kErrorCaption = "Error";
inline const char* const kExpressionErrorCaption = "Error in expression";

// "x" in the rectangular mode, "t" in the parametric and polar modes.
const char* ModeVariable(GraphMode mode);

// Compiles and evaluates text once with the mode's variable set to value, in a fresh context that
// has the shared variables and the equations it may call.
bool TestEquation(GraphMode mode, const std::string& text, double value, double& result,
                  const SharedVariables* shared = nullptr, const EquationReferences* references = nullptr);

// Blanks every blank text, then tests the others in slot order and the parametric pairs; a text
// may call the others (y1(x), y1'(x)), as they are being checked.
// Returns the message to show for the first failure (with its slot: the failing equation, or the
// empty half of a pair), or nothing when all texts are accepted.
std::optional<UserMessage> CheckEquations(GraphMode mode, std::array<std::string, kEquationSlots>& texts,
                                          const SharedVariables* shared = nullptr);

// Equations restored from an earlier run, as start-up plots them without a message: blank texts,
// texts that no longer compile or evaluate (among them those calling an equation so left empty)
// and, in the parametric mode, both halves of a pair that lacks one are left empty.
std::array<std::string, kEquationSlots> PlottableEquations(
    GraphMode mode, std::array<std::string, kEquationSlots> texts, const SharedVariables* shared = nullptr);

}  // namespace corvane
