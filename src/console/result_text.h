#pragma once
// The second history row of a console line, shared by the Immediate window and corvane-calc.
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

struct LineOutcome {
  std::string text;  // the line as read (first 999 characters); empty for a blank line
  bool ok = false;
  double value = 0;
};

// How a finite value is written: "%f" (six decimals) or "%.15g" (fifteen significant digits).
enum class ResultFormat : std::int32_t { SixDecimals = 0, SignificantDigits = 1 };

// A format number from outside the program: anything but 1 is six decimals.
constexpr ResultFormat ResultFormatFromNumber(std::int32_t number) {
  return number == 1 ? ResultFormat::SignificantDigits : ResultFormat::SixDecimals;
}

// Empty for a blank line, the value after two spaces when it is finite, "  NaN" otherwise,
// " Error" on failure.
std::string ResultText(const LineOutcome& outcome, ResultFormat format = ResultFormat::SixDecimals);
std::string ResultText(std::string_view text, bool ok, double value, ResultFormat format = ResultFormat::SixDecimals);

}  // namespace corvane
