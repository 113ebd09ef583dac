#include "console/result_text.h"

#include <cmath>

#include "engine/number_text.h"

namespace corvane {

std::string ResultText(const LineOutcome& outcome) { return ResultText(outcome.text, outcome.ok, outcome.value); }

std::string ResultText(std::string_view text, bool ok, double value) {
  if (text.empty()) return "";
  if (!ok) return " Error";
  if (!std::isfinite(value)) return "  NaN";  // infinities too
  return "  " + FormatFixed(value, 6);  // complete for every magnitude
}

}  // namespace corvane
