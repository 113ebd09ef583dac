// Tick spacing and the tick walks of the two scale bars.
#include "graph/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "recording_host.h"
#include "special_values.h"

namespace corvane {
namespace {

using test::GraphFixture;
using test::kInf;
using test::kNaN;

// The width gives the number of intervals at 60 pixels or more, and the spacing is the smallest 1
// or 5 times a power of ten that needs no more of them. For 400 pixels and range 20: 6 intervals,
// 20 / 6 = 3.33, so 5. For 1300 pixels: 21 intervals, 0.95, so 1. Under 60 pixels no interval fits
// and the spacing is 0.
TEST(TickSpacing, Table) {
  const struct { std::int32_t pixels; double range, spacing; std::int32_t decimals; } rows[] = {
      {400, 20, 5, 0},      {400, 1, 0.5, 1},   {400, 0.6, 0.1, 1},      {600, 3, 0.5, 1},
      {1300, 20, 1, 0},     {300, 100, 50, 0},  {400, 0.01, 0.005, 3},   {59, 20, 0, 0},
      {59, 1e-9, 0, 0},     {0, 5, 0, 0},       {-400, 20, 0, 0}};
  for (const auto& row : rows) {
    // Starts at -1 so that a call which leaves it unset fails, also in the rows whose spacing is
    // 0.
    std::int32_t decimals = -1;
    // An exact comparison of doubles: a spacing of 0.1 must be the very double the literal 0.1
    // gives.
    EXPECT_EQ(TickSpacing(row.pixels, row.range, kMinTickDistance, decimals), row.spacing)
        << row.pixels << " pixels, range " << row.range;
    EXPECT_EQ(decimals, row.decimals) << row.pixels << " pixels, range " << row.range;
  }
}

// Checks the rule behind the table on random ranges and widths; the fixed seed lets a failure be
// repeated.
TEST(TickSpacing, AlwaysAPowerOfTenOrHalfOfOne) {
  std::mt19937 random(7);
  // Draws the exponent and not the range, so that small and large ranges are equally frequent.
  // Drawn directly, nearly all ranges would be close to the upper limit.
  std::uniform_real_distribution<double> exponent(-12, 12);
  // Starts at 60 because narrower bars have spacing 0, whose logarithm is of no use below.
  std::uniform_int_distribution<int> pixels(60, 4000);
  for (int i = 0; i < 2000; ++i) {
    const double range = std::pow(10.0, exponent(random));
    const int width = pixels(random);
    std::int32_t decimals = 0;
    const double spacing = TickSpacing(width, range, kMinTickDistance, decimals);
    // Divides by the power of ten at or below the spacing: 0.5 / 0.1 gives 5. The 1e-9 guards
    // exact powers, as a logarithm computed just under -3 would otherwise floor to -4 and give 10
    // in place of 1.
    const double mantissa = spacing / std::pow(10.0, std::floor(std::log10(spacing) + 1e-9));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 5) < 1e-9) << spacing;
    // At most n intervals of it fit into the range, and the decimals show the spacing exactly.
    EXPECT_LE(std::floor(range / spacing), width / kMinTickDistance) << range << " " << width;
    // Scaled by its decimals the spacing must be a whole number: 0.5 with one decimal gives 5,
    // while with none it would round to 1 and miss by 0.5. More decimals than needed would pass
    // here; the table pins the exact count.
    EXPECT_NEAR(std::round(spacing * std::pow(10.0, decimals)), spacing * std::pow(10.0, decimals),
                1e-6 * spacing * std::pow(10.0, decimals));
  }
}

// Zero, negative and NaN ranges and two subnormal ones. The result may be 0, negative, NaN or
// infinite, so a caller has to test for a positive finite spacing before walking with it.
TEST(TickSpacing, RangesWithoutASpacing) {
  for (const double range : {0.0, -5.0, kNaN, -kInf, 1e-320, 5e-324}) {
    std::int32_t decimals = -1;
    const double spacing = TickSpacing(400, range, kMinTickDistance, decimals);
    EXPECT_FALSE(spacing > 0 && std::isfinite(spacing)) << range;
    // The decimals are set to a usable count even when there is no spacing.
    EXPECT_GE(decimals, 0);
  }
  std::int32_t decimals = -1;
  EXPECT_EQ(TickSpacing(400, kInf, kMinTickDistance, decimals), kInf);
  EXPECT_EQ(TickSpacing(400, 20, 0, decimals), 0);  // no minimum distance, no intervals
}

// One expected tick; the pixel is a column for the horizontal bar and a row for the vertical one.
struct Expected {
  double value;
  std::int32_t pixel;
  std::string label;
};

// Compares values exactly. The size assertion leaves just this helper, so the calling test goes on
// with its next check.
void ExpectTicks(const std::vector<ScaleTick>& ticks, const std::vector<Expected>& expected) {
  ASSERT_EQ(ticks.size(), expected.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_EQ(ticks[i].value, expected[i].value) << i;
    EXPECT_EQ(ticks[i].pixel, expected[i].pixel) << i;
    EXPECT_EQ(ticks[i].label, expected[i].label) << i;
  }
}

// The start view is -10 to 10, 20 pixels a unit, so -5 lies at column (-5 + 10) * 20 = 100. Rows
// count downwards, which mirrors the vertical bar. The ticks at -10 and 10 fall on the ends and
// are left out.
TEST(ScaleTicks, StartRangeOnFourHundredPixels) {
  GraphFixture f;
  ExpectTicks(HorzScaleTicks(f.graph), {{-5, 100, "-5"}, {0, 200, "0"}, {5, 300, "5"}});
  ExpectTicks(VertScaleTicks(f.graph), {{-5, 300, "-5"}, {0, 200, "0"}, {5, 100, "5"}});
}

TEST(ScaleTicks, FirstTickOfAFractionalRange) {
  GraphFixture f;
  f.graph.SetRange(-0.3, 0.3, -0.3, 0.3, false);
  const auto ticks = HorzScaleTicks(f.graph);
  ASSERT_FALSE(ticks.empty());
  // -0.3 / 0.1 is a little more than -3; its ceiling is -2.
  EXPECT_EQ(ticks.front().value, -0.2);
  EXPECT_EQ(ticks.front().label, "-0.2");
  std::vector<std::string> labels;
  for (const auto& tick : ticks) labels.push_back(tick.label);
  // The tick 0.3 would lie on the right end and is left out. Zero keeps the decimals of the
  // spacing and reads "0.0".
  EXPECT_EQ(labels, (std::vector<std::string>{"-0.2", "-0.1", "0.0", "0.1", "0.2"}));
}

// The first tick computes to -0 (the ceiling of a value just above -1 is -0); it reads "0".
TEST(ScaleTicks, ANegativeZeroTickReadsZero) {
  GraphFixture f;
  // Horizontally the spacing is 5 and -3 / 5 = -0.6; vertically it is 0.1 and -0.05 / 0.1 = -0.5.
  // Both have the ceiling -0.
  f.graph.SetRange(-3, 17, -0.05, 0.55, false);
  const auto horizontal = HorzScaleTicks(f.graph);
  ASSERT_FALSE(horizontal.empty());
  // Looks at the sign bit because -0 == 0 holds, so a comparison could not tell whether the case
  // is met.
  EXPECT_TRUE(std::signbit(horizontal.front().value)) << "the case needs a first tick of -0";
  EXPECT_EQ(horizontal.front().label, "0");
  const auto vertical = VertScaleTicks(f.graph);
  ASSERT_FALSE(vertical.empty());
  EXPECT_TRUE(std::signbit(vertical.front().value));
  EXPECT_EQ(vertical.front().label, "0.0");
  for (const auto& ticks : {horizontal, vertical})
    for (const ScaleTick& tick : ticks) EXPECT_NE(tick.label.front(), '-') << tick.label;
}

// 200 pixels a unit and a spacing of 0.5 put the ticks 100 pixels apart: 0.5 lies at row 600 - 100
// = 500. Whole values carry the decimal of the spacing as well.
TEST(ScaleTicks, HalfStepsOnSixHundredPixels) {
  GraphFixture f(600, 600);
  f.graph.SetRange(0, 3, 0, 3, false);
  std::vector<std::string> labels;
  for (const auto& tick : HorzScaleTicks(f.graph)) labels.push_back(tick.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"0.5", "1.0", "1.5", "2.0", "2.5"}));
  ExpectTicks(VertScaleTicks(f.graph), {{0.5, 500, "0.5"}, {1.0, 400, "1.0"}, {1.5, 300, "1.5"},
                                        {2.0, 200, "2.0"}, {2.5, 100, "2.5"}});
}

// Six significant digits, a common default, would turn all three labels into 1e+06.
TEST(ScaleTicks, LargeCloseValuesAreLabelledInFull) {
  GraphFixture f;
  f.graph.SetRange(1000000, 1000020, 1000000, 1000020, false);
  ExpectTicks(HorzScaleTicks(f.graph),
              {{1000005, 100, "1000005"}, {1000010, 200, "1000010"}, {1000015, 300, "1000015"}});
}

// 1e300 written out has 301 digits. The vertical range is negative, so both signs are covered.
TEST(ScaleTicks, HugeValuesGetCompleteLabels) {
  GraphFixture f;
  f.graph.SetRange(1e300, 2e300, -2e300, -1e300, false);
  for (const auto& ticks : {HorzScaleTicks(f.graph), VertScaleTicks(f.graph)}) {
    ASSERT_FALSE(ticks.empty());
    for (const auto& tick : ticks) {
      // Takes off the minus sign, so that both bars are held to the same digit count.
      const std::size_t digits = tick.label.size() - (tick.value < 0 ? 1 : 0);
      EXPECT_EQ(digits, 301u) << tick.label;
      // Rules out an exponent and a decimal point.
      EXPECT_EQ(tick.label.find_first_not_of("-0123456789"), std::string::npos);
    }
  }
}

// Six intervals over 1e-300 give a spacing of 5e-301, whose first digit is the 301st decimal.
TEST(ScaleTicks, TinyRangesGetAllTheirDecimals) {
  GraphFixture f;
  f.graph.SetRange(0, 1e-300, 0, 1, false);
  const auto ticks = HorzScaleTicks(f.graph);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front().label.size(), 2u + 301u);  // "0." and 301 decimals
}

TEST(ScaleTicks, TicksNearTheEndsAreLeftOut) {
  // Spacing 100 on both bars of 130 pixels. Horizontally 0 lies at column 0 and 100 at column
  // 100, 30 from the end: neither is drawn. Vertically 0 lies at row 130, 100 at row 30.
  GraphFixture narrow(130, 130);
  narrow.graph.SetRange(0, 130, 0, 130, false);
  EXPECT_TRUE(HorzScaleTicks(narrow.graph).empty());
  ExpectTicks(VertScaleTicks(narrow.graph), {{100, 30, "100"}});
  // With 200 pixels the tick at 100 is 100 pixels from both ends and shows on both bars. The
  // narrow case shows that the margins differ: 30 pixels from the end is too close horizontally
  // but enough vertically.
  GraphFixture wider(200, 200);
  wider.graph.SetRange(0, 200, 0, 200, false);
  ExpectTicks(HorzScaleTicks(wider.graph), {{100, 100, "100"}});
  ExpectTicks(VertScaleTicks(wider.graph), {{100, 100, "100"}});
}

// A walk that adds a zero, infinite or NaN spacing, or compares with a NaN end, may never reach
// its end, so these ranges must give no ticks.
TEST(ScaleTicks, WalksThatWouldNeverEndDrawNothing) {
  struct Case { int width; double low, high; };
  const Case cases[] = {
      {59, -10, 10},                   // spacing 0
      {400, -1e308, 1e308},            // the range overflows
      {400, -kInf, kInf},              // typed infinities
      {400, -kInf, 5},
      {400, kNaN, 5},
      {400, -10, kNaN},
  };
  for (const Case& c : cases) {
    GraphFixture f(c.width, c.width);
    // Written straight into the fields, so that SetRange has no say in which ranges reach the tick
    // walk.
    f.graph.xMin = f.graph.yMin = c.low;
    f.graph.xMax = f.graph.yMax = c.high;
    EXPECT_TRUE(HorzScaleTicks(f.graph).empty()) << c.low << " " << c.high;
    EXPECT_TRUE(VertScaleTicks(f.graph).empty()) << c.low << " " << c.high;
  }
}

TEST(ScaleTicks, StopsWhenTheSpacingNoLongerMovesTheValue) {
  // One unit of 16 over 21 intervals: the spacing 1 is below half the value's precision.
  GraphFixture f(1300, 1300);
  // Near 1e17 neighbouring doubles are 16 apart, so the range is a single step of the type. 16 /
  // 21 = 0.76 gives spacing 1, and 1e17 + 1 rounds back to 1e17: a walk by addition would stand
  // still.
  f.graph.SetRange(1e17, 1e17 + 16, 1e17, 1e17 + 16, false);
  EXPECT_TRUE(HorzScaleTicks(f.graph).empty());
  EXPECT_TRUE(VertScaleTicks(f.graph).empty());
}

}  // namespace
}  // namespace corvane
