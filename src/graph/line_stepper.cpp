#include "graph/line_stepper.h"

#include <algorithm>
#include <cstdlib>

namespace corvane {

namespace {

// Octant bits: the y axis is the major axis; the major coordinate is walked negated.
constexpr std::uint8_t kYMajor = 2;
constexpr std::uint8_t kNegatedMajor = 1;

// Smallest integer not below numerator / denominator, both non-negative, denominator positive.
std::int64_t CeilDiv(std::int64_t numerator, std::int64_t denominator) {
  return (numerator + denominator - 1) / denominator;
}

}  // namespace

void LineStepper::start(int x0, int y0, int x1, int y1) {
  const std::int64_t dx = std::llabs(std::int64_t(x0) - x1);
  const std::int64_t dy = std::llabs(std::int64_t(y0) - y1);
  std::int64_t a0 = x0, b0 = y0, a1 = x1, b1 = y1;
  if (dy > dx) {
    octant_ = kYMajor;
    a0 = y0, b0 = x0, a1 = y1, b1 = x1;
    majorLength_ = dy;
    minorLength_ = dx;
  } else {
    octant_ = 0;
    majorLength_ = dx;
    minorLength_ = dy;
  }
  if (a0 > a1) {
    octant_ |= kNegatedMajor;
    a0 = -a0;
    a1 = -a1;
  }
  a_ = a0;
  b_ = b0;
  a1_ = a1;
  minorIncreases_ = b0 < b1;
  straightStep_ = 2 * minorLength_;
  diagonalStep_ = 2 * (minorLength_ - majorLength_);
  error_ = 2 * minorLength_ - majorLength_;
  active_ = true;
}

LineStepper::LineStepper(int x0, int y0, int x1, int y1) { start(x0, y0, x1, y1); }

// After k steps of the full walk the point is (a0 + k, b0 ± j) with
// j = floor((2 m k + M) / (2 M)), and the decision variable is 2 m (k + 1) - M - 2 M j
// (M major, m minor length). j never decreases, so the inside points are one run of k.
bool LineStepper::clip(int width, int height) {
  if (!active_) return false;
  const bool yMajor = (octant_ & kYMajor) != 0;
  const std::int64_t majorLimit = yMajor ? height : width;
  const std::int64_t minorLimit = yMajor ? width : height;
  const std::int64_t M = majorLength_, m = minorLength_;

  // Steps whose major coordinate is inside.
  const std::int64_t aLow = (octant_ & kNegatedMajor) ? 1 - majorLimit : 0;
  const std::int64_t aHigh = (octant_ & kNegatedMajor) ? 0 : majorLimit - 1;
  std::int64_t kFirst = std::max<std::int64_t>(0, aLow - a_);
  std::int64_t kLast = std::min<std::int64_t>(M, aHigh - a_);

  // Minor offsets j whose minor coordinate is inside, then the steps that have them.
  std::int64_t jLow = minorIncreases_ ? -b_ : b_ - (minorLimit - 1);
  std::int64_t jHigh = minorIncreases_ ? minorLimit - 1 - b_ : b_;
  jLow = std::max<std::int64_t>(jLow, 0);
  jHigh = std::min<std::int64_t>(jHigh, m);
  if (jLow > jHigh || kFirst > kLast) {
    active_ = false;
    return false;
  }
  if (m > 0) {
    if (jLow > 0) kFirst = std::max(kFirst, CeilDiv(2 * M * jLow - M, 2 * m));
    kLast = std::min(kLast, CeilDiv(2 * M * jHigh + M, 2 * m) - 1);
  }
  if (kFirst > kLast) {
    active_ = false;
    return false;
  }

  const std::int64_t j = M > 0 ? (2 * m * kFirst + M) / (2 * M) : 0;
  a_ += kFirst;
  b_ += minorIncreases_ ? j : -j;
  error_ = 2 * m * (kFirst + 1) - M - 2 * M * j;
  a1_ = a_ + (kLast - kFirst);
  return true;
}

LineStepper::Remaining LineStepper::remaining() const {
  Remaining walk{};
  if (!active_) return walk;
  const bool yMajor = (octant_ & kYMajor) != 0;
  const int majorSign = (octant_ & kNegatedMajor) ? -1 : 1, minorSign = minorIncreases_ ? 1 : -1;
  const int major = int((octant_ & kNegatedMajor) ? -a_ : a_), minor = int(b_);
  walk.x = yMajor ? minor : major;
  walk.y = yMajor ? major : minor;
  walk.points = a1_ - a_ + 1;
  walk.majorX = yMajor ? 0 : majorSign;
  walk.majorY = yMajor ? majorSign : 0;
  walk.minorX = yMajor ? minorSign : 0;
  walk.minorY = yMajor ? 0 : minorSign;
  walk.error = error_;
  walk.straightStep = straightStep_;
  walk.diagonalStep = diagonalStep_;
  return walk;
}

bool LineStepper::next(int& x, int& y) {
  if (!active_) return false;
  switch (octant_) {
    case 0: x = int(a_), y = int(b_); break;
    case kNegatedMajor: x = int(-a_), y = int(b_); break;
    case kYMajor: x = int(b_), y = int(a_); break;
    default: x = int(b_), y = int(-a_); break;
  }
  if (a_ >= a1_) {
    active_ = false;
    return false;
  }
  ++a_;
  if (error_ < 0) {
    error_ += straightStep_;
  } else {
    b_ += minorIncreases_ ? 1 : -1;
    error_ += diagonalStep_;
  }
  return true;
}

}  // namespace corvane
