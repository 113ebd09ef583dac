#pragma once
// Whole wheel notches out of wheel movements of any size: high-resolution wheels report parts of
// a notch, which count once they add up to one.
#include <cstdint>

namespace corvane {

// The wheel movement of one notch (the platform's WHEEL_DELTA).
constexpr std::int32_t kWheelNotch = 120;

class WheelNotches {
 public:
  // Adds a movement (forward positive) and returns the notches it completes, forward positive;
  // what is left of a notch waits for the next movement.
  std::int32_t add(std::int32_t delta);

 private:
  std::int64_t pending_ = 0;  // always less than one notch either way
};

}  // namespace corvane
