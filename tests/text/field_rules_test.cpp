#include "text/field_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

TEST(FieldNumberText, KeepsFixedFormUpTo99Characters) {
  const std::string text = FieldNumberText(1e91);
  EXPECT_EQ(text.size(), 99u);
  EXPECT_EQ(text, FormatFixed(1e91, 6));
}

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
    EXPECT_NEAR(FieldTextNumber(text) / value, 1.0, 1e-6) << text;
  }
}

TEST(FieldTextNumber, ReadsLikeAtof) {
  const std::pair<std::string, double> cases[] = {
      {"  2.5abc", 2.5}, {"abc", 0},      {"", 0},         {"1d3", 1000},  {"1E-2", 0.01},
      {"-10.000000", -10}, {" +7", 7},    {"1.000000e+100", 1e100},       {"inf", 0},
      {"nan", 0},        {"0x1A", 0},     {"\t-.5", -0.5}, {"3,5", 3},     {"1e400", HUGE_VAL},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(FieldTextNumber(text), value) << text;
}

TEST(FieldTextNumber, ReadsOnlyTheFirst99Characters) {
  EXPECT_EQ(FieldTextNumber(std::string("1") + std::string(99, '0')), 1e98);
  EXPECT_EQ(FieldTextNumber(std::string(98, ' ') + "5"), 5);
  EXPECT_EQ(FieldTextNumber(std::string(99, ' ') + "5"), 0);
  EXPECT_EQ(FieldTextNumber(std::string("0.") + std::string(97, '0') + "1"), 0);
}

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
