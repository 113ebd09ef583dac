#include "engine/degrees.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;  // pi/180, the double nearest it

// x = 90 * quarter + rest, rest within [-45, 45] and exact: fmod is exact, and so is taking a
// multiple of 90 off a number of at most 360 whose result is smaller.
struct Reduced {
  int quarter;  // 0 to 3
  double rest;
};

Reduced Reduce(double x) {
  const double turn = std::fmod(x, 360);
  const double quarters = std::nearbyint(turn / 90);
  const int quarter = static_cast<int>(quarters);
  return {((quarter % 4) + 4) % 4, turn - 90 * quarters};
}

// The sine and cosine of a rest; the halves and the square root of one half they reach exactly
// come out exactly, so sin(30) is 0.5 and sin(45) is cos(45).
double SinOfRest(double rest) {
  if (std::fabs(rest) == 30) return std::copysign(0.5, rest);
  if (std::fabs(rest) == 45) return std::copysign(std::cos(45 * kRadiansPerDegree), rest);
  return std::sin(rest * kRadiansPerDegree);
}
double CosOfRest(double rest) { return std::cos(rest * kRadiansPerDegree); }
double TanOfRest(double rest) {
  if (std::fabs(rest) == 45) return std::copysign(1.0, rest);
  return std::tan(rest * kRadiansPerDegree);
}

// The negated value, with +0 for a zero: cos(90) is 0, not -0.
double Negated(double value) { return 0.0 - value; }

}  // namespace

double SinDegrees(double x) {
  if (!std::isfinite(x)) return std::sin(x);  // NaN, as in radians
  const auto [quarter, rest] = Reduce(x);
  switch (quarter) {
    case 0: return SinOfRest(rest);
    case 1: return CosOfRest(rest);
    case 2: return Negated(SinOfRest(rest));
    default: return Negated(CosOfRest(rest));
  }
}

double CosDegrees(double x) {
  if (!std::isfinite(x)) return std::cos(x);
  const auto [quarter, rest] = Reduce(x);
  switch (quarter) {
    case 0: return CosOfRest(rest);
    case 1: return Negated(SinOfRest(rest));
    case 2: return Negated(CosOfRest(rest));
    default: return SinOfRest(rest);
  }
}

double TanDegrees(double x) {
  if (!std::isfinite(x)) return std::tan(x);
  const auto [quarter, rest] = Reduce(x);
  // Across a quarter turn the tangent is minus the cotangent.
  return quarter % 2 == 0 ? TanOfRest(rest) : 1 / Negated(TanOfRest(rest));
}

}  // namespace corvane
