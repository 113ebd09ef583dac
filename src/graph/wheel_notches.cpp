#include "graph/wheel_notches.h"

namespace corvane {

std::int32_t WheelNotches::add(std::int32_t delta) {
  pending_ += delta;
  const std::int64_t notches = pending_ / kWheelNotch;  // toward zero: a part keeps its sign
  pending_ -= notches * kWheelNotch;
  return static_cast<std::int32_t>(notches);
}

}  // namespace corvane
