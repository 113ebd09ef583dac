#pragma once
// Searches on the doubles themselves: each halving splits the doubles between two values (not their
// difference) in two, so that at most kMaxDoubleHalvings halvings reach neighbouring doubles,
// whatever the values' magnitudes and signs.
#include <functional>
#include <optional>

namespace corvane {

using RealFunction = std::function<double(double)>;
using DoublePredicate = std::function<bool(double)>;

constexpr int kMaxDoubleHalvings = 64;

// The double just after x (toward +infinity), and just before it.
double NextDouble(double x);
double PreviousDouble(double x);

struct DoublePair {
  double low, high;
};

// Neighbouring doubles low < high in [a, b] with onLowSide(low) and !onLowSide(high), given that
// onLowSide(a) holds and onLowSide(b) does not (neither is asked); at most kMaxDoubleHalvings calls.
DoublePair SplitDoubles(const DoublePredicate& onLowSide, double a, double b);

struct SignChange {
  double low, high;    // neighbouring doubles (-0 and 0 are two), or the one double where f is 0
  double fLow, fHigh;  // f there
  bool exactZero;
};

// From a < b where fa and fb have opposite signs (either may be infinite): a bracket of
// neighbouring doubles whose values still have opposite signs, or the first double met where f is
// exactly 0; nothing where a value met is not a number. At most kMaxDoubleHalvings evaluations.
std::optional<SignChange> NarrowSignChange(const RealFunction& f, double a, double b, double fa, double fb);

// The double in [a, b] where f is least, for an f that falls and then rises there (of a level
// stretch, any of its doubles); at most 2 * kMaxDoubleHalvings evaluations.
double LeastDouble(const RealFunction& f, double a, double b);

}  // namespace corvane
