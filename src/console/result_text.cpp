/*
 * Turns a line's outcome into its result row; the LineOutcome overload only unpacks the fields for
 * the other.
 */
#include "console/result_text.h"

#include <cmath>

#include "engine/number_text.h"

namespace corvane {

std::string ResultText(const LineOutcome& outcome, ResultFormat format) {
  return ResultText(outcome.text, outcome.ok, outcome.value, format);
}

std::string ResultText(std::string_view text, bool ok, double value, ResultFormat format) {
  // Tested before ok, since a blank line may carry ok as false and must still show no error.
  if (text.empty()) return "";
  if (!ok) return " Error";
  if (!std::isfinite(value)) return "  NaN";  // infinities too
  if (format == ResultFormat::SignificantDigits) return "  " + FormatSignificant(value, 15);
  return "  " + FormatFixed(value, 6);  // complete for every magnitude
}

}  // namespace corvane
