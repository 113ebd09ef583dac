#pragma once
// What every reported root, intersection and asymptote must show when its function is evaluated
// afresh at the interval the finder narrowed it to: the bracket rule's evidence, not the y range's.
// Shared by the key point tests and the key point fuzzer.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "graph/double_search.h"
#include "graph/key_points.h"

namespace corvane::test {

inline bool OppositeSigns(double p, double q) { return (p > 0 && q < 0) || (p < 0 && q > 0); }

// Empty when the point holds, else what is wrong with it. f is the curve, or for an intersection
// the difference of its two curves; second the curve's second derivative, for an inflection.
inline std::string BracketRuleFault(const std::function<double(double)>& f, const KeyPoint& p,
                                    const std::function<double(double)>& second = {}) {
  if (p.kind == KeyPointKind::Inflection) {
    // The second derivative has opposite signs on either side of the interval (at its ends, or
    // just beyond where it is 0 or undefined there), and the curve a value at x.
    const auto side = [&](double end, double beyond) {
      const double value = second(end);
      return std::isfinite(value) && value != 0 ? value : second(beyond);
    };
    if (second && OppositeSigns(side(p.xLow, PreviousDouble(p.xLow)), side(p.xHigh, NextDouble(p.xHigh))) &&
        p.xLow <= p.x && p.x <= p.xHigh && std::isfinite(f(p.x)))
      return "";
    std::ostringstream fault;
    fault.precision(17);
    fault << "inflection at " << p.x << " in [" << p.xLow << ", " << p.xHigh << "] without a sign change of f''";
    return fault.str();
  }
  if (p.kind != KeyPointKind::Root && p.kind != KeyPointKind::Intersection && p.kind != KeyPointKind::Asymptote)
    return "";
  const double at = f(p.x), low = f(p.xLow), high = f(p.xHigh);
  const bool neighbours = NextDouble(p.xLow) == p.xHigh || (p.xLow == 0 && p.xHigh == 0);
  const bool aroundX = p.xLow == PreviousDouble(p.x) && p.xHigh == NextDouble(p.x);
  const bool signChange = neighbours && OppositeSigns(low, high);
  const bool edge = neighbours && std::isfinite(low) != std::isfinite(high);
  bool holds = false;
  if (!(p.xLow <= p.x && p.x <= p.xHigh)) {
    holds = false;
  } else if (p.kind == KeyPointKind::Asymptote) {
    const bool infinite = std::isinf(at) || std::isinf(low) || std::isinf(high);
    const bool largest = aroundX && std::fabs(at) >= std::fabs(low) && std::fabs(at) >= std::fabs(high);
    holds = infinite || signChange || edge || largest;
  } else {
    const bool touch = aroundX && std::fabs(at) <= 0.5 * std::fabs(low) && std::fabs(at) <= 0.5 * std::fabs(high);
    holds = at == 0 || (signChange && std::isfinite(low) && std::isfinite(high)) || edge || touch;
  }
  if (holds) return "";
  std::ostringstream fault;
  fault.precision(17);
  fault << KeyPointKindName(p.kind) << " at " << p.x << " in [" << p.xLow << ", " << p.xHigh << "]: f = " << at
        << " there, " << low << " and " << high << " at the ends";
  return fault.str();
}

}  // namespace corvane::test
