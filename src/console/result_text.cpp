#include "console/result_text.h"

#include <cmath>

#include "engine/number_text.h"

namespace corvane {

std::string ResultText(const LineOutcome& outcome) {
  if (outcome.text.empty()) return "";
  if (!outcome.ok) return " Error";
  if (!std::isfinite(outcome.value)) return "  NaN";  // infinities too
  return "  " + FormatFixed(outcome.value, 6);  // complete for every magnitude
}

}  // namespace corvane
