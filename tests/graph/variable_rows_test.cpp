// The Variables window's rows and slider rules.
#include "graph/variable_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/builtins.h"
#include "graph/readout_text.h"

namespace corvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Widening moves only the end that the value lies beyond, so 25 turns the default -10 to 10 into
// -10 to 25 and a value already inside changes nothing.
TEST(SliderRange, WidensToHoldAValueAndClampsOne) {
  const SliderRange start;
  EXPECT_EQ(WidenedToHold(start, 3), start);
  EXPECT_EQ(WidenedToHold(start, 25), (SliderRange{-10, 25}));
  EXPECT_EQ(WidenedToHold(start, -40.5), (SliderRange{-40.5, 10}));
  // An infinite or NaN value leaves the range alone, since an end taken from it would make a range
  // that IsSliderRange refuses.
  EXPECT_EQ(WidenedToHold(start, kInf), start);
  EXPECT_EQ(WidenedToHold(start, std::nan("")), start);
  EXPECT_EQ(ClampedTo({0, 1}, 5), 1);
  EXPECT_EQ(ClampedTo({0, 1}, -5), 0);
  EXPECT_EQ(ClampedTo({0, 1}, 0.25), 0.25);
  EXPECT_TRUE(IsSliderRange({-1, 1}));
  // A range needs two finite ends with the lower strictly below the upper; equal ends are refused
  // as well as reversed ones.
  for (const SliderRange bad : {SliderRange{1, 1}, SliderRange{2, 1}, SliderRange{-kInf, 1}, SliderRange{0, std::nan("")}})
    EXPECT_FALSE(IsSliderRange(bad)) << bad.min << " " << bad.max;
}

TEST(SliderRange, PositionsAndValuesMeetAndTheStepsAreShortDecimals) {
  const SliderRange range;
  EXPECT_EQ(SliderPosition(range, -10), 0);
  EXPECT_EQ(SliderPosition(range, 10), kSliderSteps);
  EXPECT_EQ(SliderPosition(range, 0), kSliderSteps / 2);
  EXPECT_EQ(SliderPosition(range, 99), kSliderSteps);
  EXPECT_EQ(SliderPosition(range, std::nan("")), 0);
  for (int position = 0; position <= kSliderSteps; ++position) {
    const double value = SliderValue(range, position);
    // Each position has to survive the trip to a value and back, or a slider set from its own
    // value would jump.
    EXPECT_EQ(SliderPosition(range, value), position);
    // -10 + position / 10: one decimal at most.
    EXPECT_EQ(ShortestText(value), ShortestText((position - 100) / 10.0)) << position;
  }
  EXPECT_EQ(SliderValue(range, -5), -10);
  EXPECT_EQ(SliderValue(range, kSliderSteps + 5), 10);
  // One step is the width over kSliderSteps, here 1 / 200.
  EXPECT_EQ(SliderValue({0, 1}, 1), 0.005);
  // Ends near the limit of the doubles still give finite steps between them.
  const SliderRange huge{-1e308, 1.7e308};
  // The width, 2.7e308, is beyond the largest double of about 1.8e308, so max - min cannot be
  // formed directly without becoming infinite.
  EXPECT_TRUE(std::isfinite(SliderValue(huge, 150)));
  EXPECT_EQ(SliderPosition(huge, SliderValue(huge, 150)), 150);
}

TEST(Sweep, UpToMaxDownToMinAndUpAgainInTheSweepTime) {
  const long long step = kSweepMs / kSliderSteps;  // one position's time
  // A full cycle up and down lasts 2 * kSweepMs. From position 150 the top is 50 steps away, so
  // after 60 steps the sweep is 10 below it, and 20 * kSweepMs is ten whole cycles back to the
  // start.
  const struct { int start; long long ms; int position; } cases[] = {
      {0, 0, 0},
      {0, kSweepMs / 2, kSliderSteps / 2},
      {0, kSweepMs, kSliderSteps},
      {0, kSweepMs + 10 * step, kSliderSteps - 10},
      {0, 2 * kSweepMs, 0},
      {0, 2 * kSweepMs + 3 * step, 3},
      {150, 0, 150},
      {150, 50 * step, kSliderSteps},
      {150, 60 * step, kSliderSteps - 10},
      {150, kSweepMs + 50 * step, 0},
      {150, 20 * kSweepMs, 150},
  };
  for (const auto& c : cases) EXPECT_EQ(SweepPosition(c.start, c.ms), c.position) << c.start << " after " << c.ms;
}

TEST(VariableRows, SharedVariablesAndUndefinedNamesInNameOrder) {
  EvalContext console;
  registerBuiltins(console);
  SharedVariables shared(console);
  shared.set("k", 2);
  shared.set("B", -1);
  const std::vector<VariableRow> rows = VariableRows(shared, {"a", "k", "z"});
  // Shared variables are listed whether asked for or not, as B is, and k appears once although it
  // is both shared and asked for. Capitals sort before small letters, and a name without a value
  // gets nullopt.
  const std::vector<VariableRow> expected{{"B", -1}, {"a", std::nullopt}, {"k", 2}, {"z", std::nullopt}};
  EXPECT_EQ(rows, expected);
}

TEST(SharedVariables, EvaluateTakesWhatAConsoleLineWouldButNoAssignment) {
  EvalContext console;
  registerBuiltins(console);
  SharedVariables shared(console);
  shared.set("a", 3);
  // Text that is empty, incomplete, undefined or divides by zero gives nullopt instead of a
  // number, and so does an assignment.
  const struct { const char* text; std::optional<double> value; } cases[] = {
      {"2.5", 2.5}, {"-4", -4}, {"a*2", 6}, {"pi()", 3.141592653589793},
      {"", std::nullopt}, {"abc", std::nullopt}, {"1/0", std::nullopt}, {"a = 5", std::nullopt}, {"2 +", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(shared.evaluate(c.text), c.value) << c.text;
  // The loop above has already evaluated "a = 5", so a stored assignment would show here as 5.
  EXPECT_EQ(shared.value("a"), 3) << "an assignment typed for a value changes nothing";
}

}  // namespace
}  // namespace corvane
