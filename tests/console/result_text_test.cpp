#include "console/result_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/exact_decimal.h"

namespace corvane {
namespace {

using testing::ExactIntegerDigits;

struct ResultCase {
  std::string line;
  bool ok;
  double value;
  std::string text;
};

TEST(ResultText, ShowsTheValueNaNErrorOrNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const ResultCase cases[] = {
      {"", true, 5, ""},
      {"", false, 0, ""},
      {"x", false, 0, " Error"},
      {"x", false, 3, " Error"},
      {"2.5", true, 2.5, "  2.500000"},
      {"-1", true, -1, "  -1.000000"},
      {"0", true, 0, "  0.000000"},
      {"-0", true, -0.0, "  -0.000000"},
      {"1/0", true, inf, "  NaN"},
      {"-1/0", true, -inf, "  NaN"},
      {"0/0", true, std::numeric_limits<double>::quiet_NaN(), "  NaN"},
      {"10^20", true, 1e20, "  100000000000000000000.000000"},
  };
  for (const ResultCase& c : cases) {
    EXPECT_EQ(ResultText(LineOutcome{c.line, c.ok, c.value}), c.text) << c.line;
  }
}

TEST(ResultText, WritesHugeValuesCompletely) {
  const double cases[] = {1e89, 1e90, 1e300, -1e300, std::numeric_limits<double>::max()};
  for (const double value : cases) {
    EXPECT_EQ(ResultText({"v", true, value}), std::string("  ") + ExactIntegerDigits(value) + ".000000")
        << value;
  }
}

}  // namespace
}  // namespace corvane
