#pragma once
// Brent's methods on one bracket: a root of a sign change, a minimum inside an interval, and where
// a function's run of exact zeros begins. Each is bounded by kMaxBrentIterations evaluations, so
// a function that misbehaves costs no more than a smooth one.
#include <functional>

namespace corvane {

using RealFunction = std::function<double(double)>;

constexpr int kMaxBrentIterations = 100;

struct BrentResult {
  double x;
  double fx;
};

// A root in [a, b] where fa and fb have opposite signs (Brent's zeroin): the end of the final
// bracket with the smaller |f|, to full double precision where the function allows it.
BrentResult FindRoot(const RealFunction& f, double a, double b, double fa, double fb);

// A minimum of f in (a, c), starting from x0 inside it with f(x0) = f0 (Brent's localmin: golden
// section and parabolic steps); x to about the square root of the double precision relative to
// x, and never finer than absoluteTolerance.
BrentResult FindMinimum(const RealFunction& f, double a, double c, double x0, double f0,
                        double absoluteTolerance);

// The tolerance FindMinimum ends with around x.
double MinimumTolerance(double x, double absoluteTolerance);

// The smallest x in (a, b] with f(x) == 0, given f(a) != 0 and f(b) == 0, by bisection down to
// neighbouring doubles (at most 64 evaluations); 0 rather than -0.
double FindZeroStart(const RealFunction& f, double a, double b);

}  // namespace corvane
