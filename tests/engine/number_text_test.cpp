/*
 * Checks the conversions between text and double in both directions: ParseDecimal for reading,
 * FormatFixed and FormatSignificant for writing. Most expectations are tables of literal results,
 * compared exactly, so an error in the last bit or digit shows. Huge values are compared with
 * digits from ExactIntegerDigits, fifteen-digit output also with snprintf, and one test feeds
 * FormatFixed's text back into ParseDecimal.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cmath>
#include <limits>
#include <string>

#include "engine/exact_decimal.h"

namespace corvane {
namespace {

using testing::ExactIntegerDigits;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ParseDecimal, ReadsTheLongestDecimalPrefixAsAtofDoes) {
  // Reading stops where the decimal form ends: "1e+" has no exponent digits and gives 1, "0x10"
  // gives its leading 0, and "inf" or "nan" give 0. A "d" counts as an exponent letter like "e".
  // Range is judged on digits and exponent together, so a 1 with 400 zeros and "e-400" is 1, not
  // infinity. Half the smallest subnormal is about 2.47e-324, which is why 3e-324 rounds up to it
  // and 2e-324 down to 0.
  const std::pair<std::string, double> cases[] = {
      {"0", 0},
      {"12.5", 12.5},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"", 0},
      {"abc", 0},
      {"  2.5abc", 2.5},
      {" \t\n\v\f\r4", 4},
      {"-1.5", -1.5},
      {"+3", 3},
      {"- 1", 0},
      {"+-1", 0},
      {"1d3", 1000},
      {"1D3", 1000},
      {"1E-2", 0.01},
      {"1e+2", 100},
      {"2.5e3x", 2500},
      {"1e", 1},
      {"1e+", 1},
      {"1e-", 1},
      {"1ex", 1},
      {".e5", 0},
      {"5.e1", 50},
      {"1e2.5", 100},
      {"1..5", 1},
      {"1.2.3", 1.2},
      {"1e0005", 100000},
      {"inf", 0},
      {"-infinity", 0},
      {"nan", 0},
      {"NAN(1)", 0},
      {"0x10", 0},
      {"0x1p3", 0},
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992.0},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"3e-324", std::numeric_limits<double>::denorm_min()},
      {"2e-324", 0},
      {"1e-400", 0},
      {"-1e-400", 0},
      {"0e99999999999999999999", 0},
      {"0.001e310", 1e307},
      {"1000e-310", 1e-307},
      {"1e400", kInfinity},
      {"1.7976931348623159e308", kInfinity},
      {"-1e400", -kInfinity},
      {"1e99999999999999999999", kInfinity},
      {std::string(400, '9'), kInfinity},
      {std::string("0.") + std::string(400, '0') + "1", 0},
      {std::string(400, '0') + "1.5", 1.5},
      {std::string("1") + std::string(400, '0') + "e-400", 1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseDecimal(text), value) << text;
}

TEST(ParseDecimal, KeepsTheSignOfZero) {
  // Since -0.0 == 0.0, the table above can't tell the two apart; signbit can. The sign also has to
  // survive when a nonzero text such as "-1e-400" underflows.
  EXPECT_TRUE(std::signbit(ParseDecimal("-0")));
  EXPECT_TRUE(std::signbit(ParseDecimal("-1e-400")));
  EXPECT_FALSE(std::signbit(ParseDecimal("0")));
}

struct FixedCase {
  double value;
  int decimals;
  std::string text;
};

TEST(FormatFixed, WritesWhatPrintfWritesCorrectlyRounded) {
  // Rounding looks at the exact binary value, and only a true tie goes to the even digit. 2.675 is
  // stored slightly below its decimal form and gives "2.67", while 0.125 is stored exactly and its
  // tie gives "0.12". A negative value that rounds to zero keeps its minus sign.
  const FixedCase cases[] = {
      {2.5, 6, "2.500000"},
      {-1, 6, "-1.000000"},
      {-10, 6, "-10.000000"},
      {0, 6, "0.000000"},
      {-0.0, 6, "-0.000000"},
      {-1e-7, 6, "-0.000000"},
      {5e-7, 6, "0.000000"},
      {1.5e-6, 6, "0.000002"},
      {1.0 / 3.0, 6, "0.333333"},
      {-2.0 / 3.0, 6, "-0.666667"},
      {999999.9999995, 6, "999999.999999"},
      {123.456, 3, "123.456"},
      {2.675, 2, "2.67"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {0.1, 30, "0.100000000000000005551115123126"},
      {1e-300, 6, "0.000000"},
      {2.5, -1, "2.500000"},  // a negative precision means the default, as in printf
      {kInfinity, 6, "inf"},
      {-kInfinity, 6, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 6, "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), 6, "-nan"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(FormatFixed, WritesEveryDigitOfHugeValues) {
  const double cases[] = {
      1e20, 1e22, 1e23, 1e89, 1e100, 1e300, -1e300, std::ldexp(1.0, 1023),
      std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 9007199254740993.0,
  };
  for (const double value : cases) {
    // The digits are those of the stored double, sign included: 1e23 has no exact double, so its
    // text is 99999999999999991611392 and not a 1 followed by zeros.
    const std::string digits = ExactIntegerDigits(value);
    EXPECT_EQ(FormatFixed(value, 6), digits + ".000000") << value;
    EXPECT_EQ(FormatFixed(value, 0), digits) << value;
  }
  EXPECT_EQ(FormatFixed(1e20, 6), "100000000000000000000.000000");
  // The largest double has 309 digits before the point; the 7 are the point and six decimals.
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max(), 6).size(), 309u + 7u);
}

TEST(FormatFixed, ReadsBackToTheSameValue) {
  const double cases[] = {0.1, 1.0 / 3.0, 1e300, -123456.789, 5e-7, 2.2250738585072014e-308};
  for (const double value : cases) {
    // 400 decimals leave room for the smallest value here, whose first nonzero digit is at place
    // 308 and which needs about 17 digits to read back unchanged. With six decimals 5e-7 would
    // come back as 0.
    EXPECT_EQ(ParseDecimal(FormatFixed(value, 400)), value) << value;
  }
}

TEST(FormatSignificant, WritesWhatPrintfWritesForFifteenDigits) {
  // As with %g, the exponent form is used when the decimal exponent is below -4 or at least the
  // precision, 15, and trailing zeros are dropped. The exponent is taken after rounding:
  // 999999999999999.5 rounds up to 1e15 and so is written "1e+15", while 123456789012345 has
  // exponent 14 and stays plain.
  const std::pair<double, const char*> cases[] = {
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {std::ldexp(1.0, 70), "1.18059162071741e+21"},
      {std::ldexp(1.0, -30), "9.31322574615479e-10"},
      {0.0, "0"},
      {-0.0, "-0"},
      {-2.5, "-2.5"},
      {1e15, "1e+15"},
      {123456789012345.0, "123456789012345"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {999999999999999.5, "1e+15"},
      {std::numeric_limits<double>::max(), "1.79769313486232e+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247e-324"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(FormatSignificant(value, 15), text) << value;
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.15g", value);
    EXPECT_EQ(FormatSignificant(value, 15), printed) << value;
  }
}

}  // namespace
}  // namespace corvane
