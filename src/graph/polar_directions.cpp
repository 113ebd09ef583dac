#include "graph/polar_directions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/degrees.h"
#include "graph/curve_pieces.h"

namespace corvane {

Direction PolarDirection(double t, AngleUnit unit) {
  if (unit == AngleUnit::Degrees) return {CosDegrees(t), SinDegrees(t)};
  return {std::cos(t), std::sin(t)};
}

namespace {

// No t that reaches an entry is a NaN, so no entry holds one at first.
constexpr double kNoParameter = std::numeric_limits<double>::quiet_NaN();

// Bit for bit: -0 is not 0, as their sines differ in sign.
bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

void PolarDirections::Prepare(double tStart, double tStop, AngleUnit unit) {
  if (!entries_.empty() && Same(tStart, tStart_) && Same(tStop, tStop_) && unit == unit_) return;
  entries_.assign(kCurvePieces + 1, {kNoParameter, {}});
  tStart_ = tStart, tStop_ = tStop, unit_ = unit;
  entriesPerUnit_ = kCurvePieces / (tStop - tStart);
}

Direction PolarDirections::At(double t) {
  // Any place will do, as the entry is checked: the parameters' rounding cannot move them off.
  const double place = (t - tStart_) * entriesPerUnit_;
  // Fails for a NaN too: an empty range, a t or an end that is not finite.
  if (!(place >= 0 && place <= kCurvePieces) || entries_.empty()) return PolarDirection(t, unit_);
  Entry& entry = entries_[static_cast<std::size_t>(place + 0.5)];
  if (!Same(entry.t, t)) entry = {t, PolarDirection(t, unit_)};
  return entry.direction;
}

}  // namespace corvane
