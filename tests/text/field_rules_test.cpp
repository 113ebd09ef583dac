/*
 * Checks how a number is written into a text field and read back. FieldNumberText writes "%f" form
 * while that fits in 99 characters and exponent form beyond; RangeFieldNumber evaluates the
 * field's text as a constant expression, given the decimal separator, and returns no value for
 * what it refuses. One test feeds the writer's output to the reader, so the two must agree on form
 * and length. IsBlankText is checked separately.
 */
#include "text/field_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "engine/number_text.h"

namespace corvane {
namespace {

TEST(FieldNumberText, WritesPercentF) {
  const std::pair<double, std::string> cases[] = {
      {-10, "-10.000000"},
      {10, "10.000000"},
      {0, "0.000000"},
      {2.5, "2.500000"},
      {0.1, "0.100000"},
      {-0.0000004, "-0.000000"},
      {1e20, "100000000000000000000.000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FieldNumberText(value), text) << value;
}

// 1e91 has 92 digits; with the point and six decimals that makes exactly 99 characters, the
// longest fixed form.
TEST(FieldNumberText, KeepsFixedFormUpTo99Characters) {
  const std::string text = FieldNumberText(1e91);
  EXPECT_EQ(text.size(), 99u);
  EXPECT_EQ(text, FormatFixed(1e91, 6));
}

// 1e92 would need 100 characters in fixed form, and so would -1e91, because the sign counts.
TEST(FieldNumberText, UsesExponentFormBeyondTheFieldLimit) {
  const std::pair<double, std::string> cases[] = {
      {1e92, "1.000000e+92"},
      {-1e91, "-1.000000e+91"},
      {1e100, "1.000000e+100"},
      {-2.5e200, "-2.500000e+200"},
      {std::numeric_limits<double>::max(), "1.797693e+308"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FieldNumberText(value), text) << value;
}

TEST(FieldNumberText, AlwaysFitsAndReadsBackClose) {
  const double cases[] = {-10, 0.5, 123456.125, 1e91, -1e91, 9.99999e91, 1e92, 1e100, 3.3e250,
                          -std::numeric_limits<double>::max()};
  for (const double value : cases) {
    const std::string text = FieldNumberText(value);
    EXPECT_LE(text.size(), static_cast<std::size_t>(kNumberTextLimit)) << value;
    const auto back = RangeFieldNumber(text, '.');
    ASSERT_TRUE(back) << text;
    // Compares the ratio, since the values run from 0.5 to the largest double; a zero can't join
    // these cases. Exponent form keeps seven significant digits, so its relative error is at most
    // 5e-7.
    EXPECT_NEAR(*back / value, 1.0, 1e-6) << text;
  }
}

// The bytes 0xA0 and 0x85 are spaces in some character sets but not in C's default locale, and a
// string holding one null character is not empty.
TEST(IsBlankText, AcceptsOnlyCWhiteSpace) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},       {" ", true},        {"  \t ", true},  {"\n\v\f\r", true},
      {" a ", false},   {"0", false},       {"\xa0", false},  {" \x85", false},
      {"\xff", false},  {std::string(1, '\0'), false},       {"_", false},
  };
  for (const auto& [text, blank] : cases) EXPECT_EQ(IsBlankText(text), blank) << text;
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST(RangeFieldNumber, TakesWholeNumbersAndConstantExpressionsInEitherLocale) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"-10.000000", -10},  {"  2.5 ", 2.5},       {"\t7\r\n", 7},      {"1d3", 1000},   {"1E-2", 0.01},
      {"1e3", 1000},        {"+4", 4},             {".5", 0.5},         {"2.", 2},       {"2*pi()", 2 * std::numbers::pi},
      {"-pi()/2", -std::numbers::pi / 2}, {"mod(7,5)", 2},     {"sqrt(16)+1", 5},   {" (1+2)*3 ", 9}, {"-0", 0},
      {"2pi", 2 * std::numbers::pi}, {"1e", std::numbers::e},  // the language's constants, 1e is 1·e
  };
  for (const char separator : {'.', ','})
    for (const auto& c : cases) {
      // Under ',' the comma in "mod(7,5)" must still separate arguments and give 2, not turn into
      // a decimal point.
      const auto value = RangeFieldNumber(c.text, separator);
      ASSERT_TRUE(value) << c.text << " with '" << separator << "'";
      EXPECT_DOUBLE_EQ(*value, c.value) << c.text << " with '" << separator << "'";
    }
}

TEST(RangeFieldNumber, RefusesGarbageInEitherLocale) {
  // What the expression language itself accepts ("(1" without its parenthesis) is not refused.
  const char* const cases[] = {
      "",    "   ",   "abc",  "2.5abc", "x",    "x+1",    "a=2", "2*",   "1e+", "e3",
      "--2", "1..2",  "-",    "1/0",    "1e400", "nan",   "inf", "0x10", "sin(x)", "1)",
  };
  for (const char separator : {'.', ','})
    for (const char* text : cases) EXPECT_FALSE(RangeFieldNumber(text, separator)) << text << " with '" << separator << "'";
}

// A comma is read as the decimal mark only once and without a point beside it, so "7,5.1" and
// "1,000,000" are refused even where the locale uses a comma.
TEST(RangeFieldNumber, ADecimalCommaOnlyWhereTheLocaleUsesOne) {
  const struct {
    const char* text;
    std::optional<double> withPoint, withComma;
  } cases[] = {
      {"7,5", std::nullopt, 7.5},
      {"-0,25", std::nullopt, -0.25},
      {"1,5e3", std::nullopt, 1500},
      {"7.5", 7.5, 7.5},  // the program writes "%f", so the point always reads
      {"7,5.1", std::nullopt, std::nullopt},
      {"1,000,000", std::nullopt, std::nullopt},
      {",", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RangeFieldNumber(c.text, '.'), c.withPoint) << c.text;
    EXPECT_EQ(RangeFieldNumber(c.text, ','), c.withComma) << c.text;
  }
}

// After 98 spaces the 5 is character 99 and is read; after 99 it falls outside and the rest is
// blank. In the last line the cut removes the x that would make the text invalid.
TEST(RangeFieldNumber, ReadsOnlyTheFirst99Characters) {
  EXPECT_EQ(RangeFieldNumber(std::string(98, ' ') + "5", '.'), 5);
  EXPECT_FALSE(RangeFieldNumber(std::string(99, ' ') + "5", '.'));
  EXPECT_EQ(RangeFieldNumber("5" + std::string(98, ' ') + "x", '.'), 5);
}

}  // namespace
}  // namespace corvane
