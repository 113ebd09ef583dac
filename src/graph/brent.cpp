#include "graph/brent.h"

#include <cfloat>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace corvane {
namespace {

constexpr double kEpsilon = DBL_EPSILON;
// Tolerances never fall below this, so a root or minimum at 0 ends too.
constexpr double kAbsoluteTolerance = DBL_MIN;

bool OppositeSigns(double p, double q) { return (p > 0 && q < 0) || (p < 0 && q > 0); }

}  // namespace

BrentResult FindRoot(const RealFunction& f, double a, double b, double fa, double fb) {
  double c = a, fc = fa;
  double d = b - a, e = d;
  for (int iteration = 0; iteration < kMaxBrentIterations && fb != 0; ++iteration) {
    if (OppositeSigns(fb, fc) == false) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    const double tolerance = 2 * kEpsilon * std::fabs(b) + 0.5 * kAbsoluteTolerance;
    const double middle = 0.5 * (c - b);
    if (std::fabs(middle) <= tolerance) break;
    if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
      // Secant or inverse quadratic interpolation.
      double p, q;
      const double s = fb / fa;
      if (a == c) {
        p = 2 * middle * s;
        q = 1 - s;
      } else {
        const double r = fb / fc, t = fa / fc;
        p = s * (2 * middle * t * (t - r) - (b - a) * (r - 1));
        q = (t - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      else p = -p;
      if (2 * p < std::fmin(3 * middle * q - std::fabs(tolerance * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = middle;
        e = d;
      }
    } else {
      d = middle;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tolerance ? d : (middle > 0 ? tolerance : -tolerance);
    fb = f(b);
    if (std::isnan(fb)) break;  // left the function's domain: keep what was found
  }
  if (std::isnan(fb) || (!std::isnan(fc) && std::fabs(fc) < std::fabs(fb))) return {c, fc};
  return {b, fb};
}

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
      if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - x) && p < q * (c - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < twice || c - u < twice) d = x < middle ? tolerance : -tolerance;
        golden_step = false;
      }
    }
    if (golden_step) {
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

// Doubles as unsigned keys in the same order, so that bisecting keys halves the doubles between two
// values: at most 64 halvings reach neighbouring doubles, whatever their magnitudes.
std::uint64_t OrderKey(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return bits >> 63 ? ~bits : bits | (std::uint64_t(1) << 63);
}

double FromOrderKey(std::uint64_t key) {
  return std::bit_cast<double>(key >> 63 ? key & ~(std::uint64_t(1) << 63) : ~key);
}

double FindZeroStart(const RealFunction& f, double a, double b) {
  std::uint64_t low = OrderKey(a), high = OrderKey(b);
  for (int iteration = 0; iteration < kMaxBrentIterations && high - low > 1; ++iteration) {
    const std::uint64_t middle = low + (high - low) / 2;
    (f(FromOrderKey(middle)) == 0 ? high : low) = middle;
  }
  const double start = FromOrderKey(high);
  return start == 0 ? 0.0 : start;  // -0 and 0 are one place
}

}  // namespace corvane
