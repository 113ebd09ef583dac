/*
 * Checks the text written under an entered line: nothing for an empty line, an error word for a
 * failed one, otherwise two spaces and the value in one of two number formats. Tables of outcomes
 * and expected texts cover each format, and for huge values the expected digits come from
 * ExactIntegerDigits.
 */
#include "console/result_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/exact_decimal.h"

namespace corvane {
namespace {

using testing::ExactIntegerDigits;

// The first three members make up the LineOutcome passed in, and the last is the exact text
// expected, leading spaces included.
struct ResultCase {
  std::string line;
  bool ok;
  double value;
  std::string text;
};

TEST(ResultText, ShowsTheValueNaNErrorOrNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  // The checks have an order: an empty line shows nothing even when it is ok with value 5, and a
  // failed line shows the error whatever its value. Infinities of both signs are written as NaN,
  // while negative zero keeps its minus.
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

TEST(ResultText, WritesFifteenSignificantDigitsWhenAsked) {
  const double inf = std::numeric_limits<double>::infinity();
  // 0.1 + 0.2 is stored as about 0.30000000000000004, which fifteen digits round to 0.3 with the
  // trailing zeros dropped. 2^70 has 22 digits, more than fifteen, so it takes an exponent.
  const ResultCase cases[] = {
      {"0.1+0.2", true, 0.1 + 0.2, "  0.3"},
      {"1/3", true, 1.0 / 3.0, "  0.333333333333333"},
      {"2^70", true, 1180591620717411303424.0, "  1.18059162071741e+21"},
      {"2^-30", true, 9.313225746154785e-10, "  9.31322574615479e-10"},
      {"-4", true, -4, "  -4"},
      {"1/0", true, inf, "  NaN"},
      {"0/0", true, std::numeric_limits<double>::quiet_NaN(), "  NaN"},
      {"x", false, 0, " Error"},
      {"", true, 5, ""},
  };
  for (const ResultCase& c : cases) {
    EXPECT_EQ(ResultText(LineOutcome{c.line, c.ok, c.value}, ResultFormat::SignificantDigits), c.text) << c.line;
  }
  EXPECT_EQ(ResultText("2", true, 2, ResultFormat::SixDecimals), "  2.000000");  // the default
}

TEST(ResultText, ReadsFormatNumbersFromOutsideAsSixDecimalsButOne) {
  EXPECT_EQ(ResultFormatFromNumber(0), ResultFormat::SixDecimals);
  EXPECT_EQ(ResultFormatFromNumber(1), ResultFormat::SignificantDigits);
  // The values next to the known numbers and the largest int all fall back to the default format.
  for (const int other : {-1, 2, 255, 0x7fffffff}) EXPECT_EQ(ResultFormatFromNumber(other), ResultFormat::SixDecimals);
}

TEST(ResultText, WritesHugeValuesCompletely) {
  // The largest double has 309 digits, so its text is 2 + 309 + 7 = 318 characters long, and a
  // short fixed buffer would cut it. Doubles of this size are whole numbers, hence the six zeros.
  const double cases[] = {1e89, 1e90, 1e300, -1e300, std::numeric_limits<double>::max()};
  for (const double value : cases) {
    EXPECT_EQ(ResultText({"v", true, value}), std::string("  ") + ExactIntegerDigits(value) + ".000000")
        << value;
  }
}

}  // namespace
}  // namespace corvane
