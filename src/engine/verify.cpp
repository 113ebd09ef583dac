// VerifyStackEffects: a step list is run only when no step can find too few values.
#include <algorithm>

#include "engine/program.h"

namespace corvane {

std::optional<int> VerifyStackEffects(std::span<const Step> steps) {
  int depth = 0, deepest = 0;
  for (const Step& step : steps) {
    const StackEffect effect = EffectOf(step);
    if (depth < effect.needs) return std::nullopt;
    depth += effect.change;
    deepest = std::max(deepest, depth);
  }
  if (depth == 0) return std::nullopt;  // nothing to keep as the result
  return deepest;
}

}  // namespace corvane
