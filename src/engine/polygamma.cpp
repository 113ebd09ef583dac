// Digamma and trigamma: the recurrence carries x up to where the asymptotic series (in Bernoulli
// numbers) is good to a few ulps; the reflection formula carries negative x to positive.
#include "engine/polygamma.h"

#include <cmath>
#include <limits>

namespace corvane {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSeriesFrom = 10;

bool IsPole(double x) { return x <= 0 && x == std::floor(x); }

// x less its nearest whole number: the functions of the reflection have period 1.
double Fraction(double x) { return x - std::nearbyint(x); }

double DigammaSeries(double x) {
  const double r = 1 / (x * x);
  const double tail =
      r * (1.0 / 12 - r * (1.0 / 120 - r * (1.0 / 252 - r * (1.0 / 240 - r * (1.0 / 132 - r * (691.0 / 32760 - r / 12))))));
  return std::log(x) - 0.5 / x - tail;
}

double TrigammaSeries(double x) {
  const double r = 1 / (x * x);
  const double tail =
      r * (1.0 / 6 - r * (1.0 / 30 - r * (1.0 / 42 - r * (1.0 / 30 - r * (5.0 / 66 - r * (691.0 / 2730 - r * 7 / 6))))));
  return (1 + (0.5 + tail * x) / x) / x;
}

}  // namespace

double Digamma(double x) {
  if (std::isnan(x) || IsPole(x) || x == -HUGE_VAL) return kNaN;
  if (x < 0) return Digamma(1 - x) - kPi / std::tan(kPi * Fraction(x));
  double shifted = 0;
  for (; x < kSeriesFrom; x += 1) shifted -= 1 / x;
  return shifted + DigammaSeries(x);
}

double Trigamma(double x) {
  if (std::isnan(x) || IsPole(x) || x == -HUGE_VAL) return kNaN;
  if (x < 0) {
    const double s = std::sin(kPi * Fraction(x));
    return kPi * kPi / (s * s) - Trigamma(1 - x);
  }
  double shifted = 0;
  for (; x < kSeriesFrom; x += 1) shifted += 1 / (x * x);
  return shifted + TrigammaSeries(x);
}

}  // namespace corvane
