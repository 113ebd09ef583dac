#pragma once
// The second history row of a console line, shared by the Immediate window and corvane-calc.
#include <string>
#include <string_view>

#include "text/result_format.h"

namespace corvane {

struct LineOutcome {
  std::string text;  // the line as read (first 999 characters); empty for a blank line
  bool ok = false;
  double value = 0;
};

// Empty for a blank line, the value after two spaces when it is finite, "  NaN" otherwise,
// " Error" on failure.
std::string ResultText(const LineOutcome& outcome, ResultFormat format = ResultFormat::SixDecimals);
std::string ResultText(std::string_view text, bool ok, double value, ResultFormat format = ResultFormat::SixDecimals);

}  // namespace corvane
