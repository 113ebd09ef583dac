/*
 * Judges one piece of a sampled curve by the direction of the steps around it, once an end is
 * known to lie out of view.
 */
#include "graph/jump_rule.h"

#include <cmath>

namespace corvane {

bool IsJump(std::span<const double> ys, std::size_t i, double yMin, double yMax) {
  if (i == 0 || i >= ys.size()) return false;
  const double from = ys[i - 1], to = ys[i];
  const auto outside = [&](double y) { return y < yMin || y > yMax; };
  if (!outside(from) && !outside(to)) return false;
  const double step = to - from;
  int sides = 0;
  const auto against = [&](double before, double after) {
    const double neighbour = after - before;
    if (!std::isfinite(neighbour)) return true;  // no step on this side: it does not object
    ++sides;
    // For 1, 5, -5, -1 with i = 2 and a view of -4..4, step is -10 and both neighbours are 4: a
    // jump.
    return neighbour * step < 0;
  };
  const bool left = i < 2 || against(ys[i - 2], from);
  const bool right = i + 1 >= ys.size() || against(to, ys[i + 1]);
  return sides > 0 && left && right;
}

}  // namespace corvane
