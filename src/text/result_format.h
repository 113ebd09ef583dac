#pragma once
// How the console writes a finite result: "%f" (six decimals) or "%.15g" (fifteen significant
// digits).
#include <cstdint>

namespace corvane {

enum class ResultFormat : std::int32_t { SixDecimals = 0, SignificantDigits = 1 };

// A format number from outside the program: anything but 1 is six decimals.
constexpr ResultFormat ResultFormatFromNumber(std::int32_t number) {
  return number == 1 ? ResultFormat::SignificantDigits : ResultFormat::SixDecimals;
}

}  // namespace corvane
