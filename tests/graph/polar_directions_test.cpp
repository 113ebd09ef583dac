// The polar plotter's memo of cos t and sin t must give exactly what computing them gives, for any
// t, across changes of the parameter range and the angle unit.
#include "graph/polar_directions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "graph/curve_plotter.h"
#include "recording_host.h"

namespace corvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

testing::AssertionResult IsTheDirection(PolarDirections& memo, double t, AngleUnit unit) {
  const Direction remembered = memo.At(t), computed = PolarDirection(t, unit);
  if (SameBits(remembered.cos, computed.cos) && SameBits(remembered.sin, computed.sin)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "t = " << t << ": (" << remembered.cos << ", " << remembered.sin << ") for ("
                                     << computed.cos << ", " << computed.sin << ")";
}

struct Range {
  double tStart, tStop;
};

TEST(PolarDirections, GiveWhatComputingGivesForAnyParameter) {
  const Range ranges[] = {{-10, 10}, {9, -9}, {0, 360}, {2, 2}, {-kInfinity, kInfinity}, {0, 1e-300}};
  for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
    for (const Range range : ranges) {
      PolarDirections memo;
      memo.Prepare(range.tStart, range.tStop, unit);
      // The plotter's own parameters, some twice (the second from the memo), then others: between
      // them, on both sides of zero, outside the range and not finite.
      for (int index : {0, 1, 1536, 1536, 3071, 3072, 3072, 7})
        ASSERT_TRUE(IsTheDirection(memo, std::lerp(range.tStart, range.tStop, double(index) / kCurvePieces), unit));
      for (const double t : {0.0, -0.0, 0.0, -0.0, 90.0, 1e-310, 0.5 + 1e-12, 0.5, 1e308, -1e308, kInfinity, -kInfinity, kNaN})
        ASSERT_TRUE(IsTheDirection(memo, t, unit));
    }
  }
}

TEST(PolarDirections, ARangeOrUnitOfItsOwnForgetsTheOldOnes) {
  PolarDirections memo;
  memo.Prepare(0, 360, AngleUnit::Radians);
  ASSERT_TRUE(IsTheDirection(memo, 90, AngleUnit::Radians));
  memo.Prepare(0, 360, AngleUnit::Degrees);
  ASSERT_TRUE(IsTheDirection(memo, 90, AngleUnit::Degrees));
  EXPECT_EQ(memo.At(90).cos, 0.0);
  // A range whose entries lie elsewhere: 90 falls on another entry, the old one is gone either way.
  memo.Prepare(0, 180, AngleUnit::Radians);
  ASSERT_TRUE(IsTheDirection(memo, 90, AngleUnit::Radians));
}

// A graph keeps its memo from replot to replot: after the t range or the angle unit changed, its
// polar curves are still what a graph drawing them for the first time draws.
TEST(PolarDirections, AReplotAfterTheRangeOrUnitChangedIsAFreshGraphsPicture) {
  const std::array<std::string, kEquationSlots> texts{"1", "t", "2*sin(3*t)", "t/100", "", "", "", "3*cos(5*t)"};
  struct Step {
    double tStart, tStop;
    AngleUnit unit;
  };
  const Step steps[] = {{-10, 10, AngleUnit::Radians},
                        {-10, 10, AngleUnit::Degrees},
                        {0, 720, AngleUnit::Degrees},
                        {0, 720, AngleUnit::Radians},
                        {10, -10, AngleUnit::Radians}};
  test::GraphFixture kept(300, 200);
  kept.graph.options.graphMode = GraphMode::Polar;
  kept.graph.equationTexts = texts;
  for (const Step& step : steps) {
    test::GraphFixture fresh(300, 200);
    for (Graph* graph : {&kept.graph, &fresh.graph}) {
      graph->options.graphMode = GraphMode::Polar;
      graph->options.angleUnit = step.unit;
      graph->equationTexts = texts;
      ASSERT_TRUE(graph->SetStep(step.tStart, step.tStop, false));
      graph->Replot();
    }
    EXPECT_TRUE(std::equal(kept.canvas.pixels(), kept.canvas.pixels() + 300 * 200, fresh.canvas.pixels()))
        << step.tStart << " to " << step.tStop << (step.unit == AngleUnit::Degrees ? " degrees" : " radians");
  }
}

}  // namespace
}  // namespace corvane
