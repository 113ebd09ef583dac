// The variables kept between runs: which stored ones start-up takes back.
#include "settings/kept_variables.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane {
namespace {

TEST(KeptVariableCount, IsTheStoredCountWithinBounds) {
  EXPECT_EQ(KeptVariableCount(0), 0);
  EXPECT_EQ(KeptVariableCount(3), 3);
  EXPECT_EQ(KeptVariableCount(-1), 0);
  EXPECT_EQ(KeptVariableCount(std::numeric_limits<std::int32_t>::max()), kMaxKeptVariables);
}

TEST(RestoreKeptVariables, TakesUsableOnesAndLeavesTheRestOut) {
  const KeptVariableValues values[] = {
      {"a", 2.5, -1, 3},                   // as stored
      {"k", 25, -10, 10},                  // the range widens to hold the value
      {"b", 1, 5, 5},                      // an empty range: the default
      {"c", 1, std::nullopt, 4},           // a missing end: the default
      {"sin", 1, -10, 10},                 // a function's name
      {"two words", 1, -10, 10},           // no name of the language
      {"", 1, -10, 10},
      {"d", std::nullopt, -10, 10},        // no value
      {std::nullopt, 1, -10, 10},          // no name
      {"a", 7, -10, 10},                   // a name seen before
      {"x", -3, -10, 10},                  // the console's x is a variable like any other
  };
  const std::vector<RangedVariable> expected{
      {"a", 2.5, {-1, 3}}, {"k", 25, {-10, 25}}, {"b", 1, {-10, 10}}, {"c", 1, {-10, 10}}, {"x", -3, {-10, 10}}};
  EXPECT_EQ(RestoreKeptVariables(values), expected);
}

TEST(IsVariableName, OneNameOfTheLanguageThatNoFunctionHas) {
  for (const char* name : {"a", "k2", "speed_of_light", "X", "t", "pi", "e"}) EXPECT_TRUE(IsVariableName(name)) << name;
  for (const char* name : {"", "2a", "a b", " a", "a ", "a+b", "sin", "a(", "_a", "a.b"})
    EXPECT_FALSE(IsVariableName(name)) << name;
}

}  // namespace
}  // namespace corvane
