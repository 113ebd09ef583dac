/*
 * Narrows the bracket (a, c) around a minimum by one evaluation of f per pass. The best point is
 * x, with w and v as the runners-up through which a parabola is fitted; where that cannot be
 * relied on, a golden section step replaces it. MinimumTolerance sets both the smallest step and
 * the width at which the loop ends.
 */
#include "graph/brent.h"

#include <cfloat>
#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr double kEpsilon = DBL_EPSILON;
// Tolerances never fall below this, so a root or minimum at 0 ends too.
constexpr double kAbsoluteTolerance = DBL_MIN;

}  // namespace

double MinimumTolerance(double x, double absoluteTolerance) {
  return std::sqrt(kEpsilon) * std::fabs(x) + std::max(absoluteTolerance, kAbsoluteTolerance);
}

BrentResult FindMinimum(const RealFunction& f, double a, double c, double x0, double f0,
                        double absoluteTolerance) {
  const double golden = 0.5 * (3 - std::sqrt(5.0));
  double x = x0, w = x0, v = x0;
  double fx = f0, fw = f0, fv = f0;
  double d = 0, e = 0;
  for (int iteration = 0; iteration < kMaxBrentIterations; ++iteration) {
    const double middle = 0.5 * (a + c);
    const double tolerance = MinimumTolerance(x, absoluteTolerance);
    const double twice = 2 * tolerance;
    if (std::fabs(x - middle) <= twice - 0.5 * (c - a)) break;
    bool golden_step = true;
    // e is 0 at first, so the first pass takes a golden section step and no parabola is fitted
    // through three equal points.
    if (std::fabs(e) > tolerance) {
      // A parabola through x, w and v.
      double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      else q = -q;
      r = e;
      e = d;
      // The step must be under half the one before last and land inside the bracket. With q = 0
      // the first test fails, so p / q never divides by zero.
      if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - x) && p < q * (c - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < twice || c - u < twice) d = x < middle ? tolerance : -tolerance;
        golden_step = false;
      }
    }
    if (golden_step) {
      // Steps into the larger part: with a = 0, c = 1 and x = 0.2, e is 0.8 and d about 0.306, so
      // u is about 0.506.
      e = (x < middle ? c : a) - x;
      d = golden * e;
    }
    const double u = x + (std::fabs(d) >= tolerance ? d : (d > 0 ? tolerance : -tolerance));
    const double fu = f(u);
    if (fu <= fx) {
      if (u < x) c = x;
      else a = x;
      v = w, fv = fw;
      w = x, fw = fx;
      x = u, fx = fu;
    } else {
      // Also where fu is not a number: the interval shrinks away from u.
      if (u < x) a = u;
      else c = u;
      if (fu <= fw || w == x) {
        v = w, fv = fw;
        w = u, fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u, fv = fu;
      }
    }
  }
  return {x, fx};
}

}  // namespace corvane
