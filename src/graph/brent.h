#pragma once
// Brent's minimum search on one bracket, bounded by kMaxBrentIterations evaluations, so a function
// that misbehaves costs no more than a smooth one.
#include "graph/double_search.h"

namespace corvane {

constexpr int kMaxBrentIterations = 100;

struct BrentResult {
  double x;
  double fx;
};

// A minimum of f in (a, c), starting from x0 inside it with f(x0) = f0 (Brent's localmin: golden
// section and parabolic steps); x to about the square root of the double precision relative to
// x, and never finer than absoluteTolerance.
BrentResult FindMinimum(const RealFunction& f, double a, double c, double x0, double f0,
                        double absoluteTolerance);

// The tolerance FindMinimum ends with around x.
double MinimumTolerance(double x, double absoluteTolerance);

}  // namespace corvane
