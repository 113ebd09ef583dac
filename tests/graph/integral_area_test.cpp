// An integral's readout and the area it shades into the canvas.
#include "graph/integral_area.h"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas_pixels.h"
#include "graph/graph.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;
using test::kRed;
using test::kWhite;

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kIntegralSign = "\xE2\x88\xAB";

TEST(IntegralReadout, ShowsTheEndsAndTheDigitsTheErrorEstimateVouchesFor) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sin(x)";
  f.graph.equationTexts[2] = "exp(-x^2)";
  f.graph.equationTexts[3] = "1/x";
  EXPECT_EQ(IntegralReadout(0, 0, kPi, IntegrateCurve(f.graph, 0, 0, kPi)),
            std::string(kIntegralSign) + " y1 from 0 to 3.141593 = 2");
  EXPECT_EQ(IntegralReadout(2, -10, 10, IntegrateCurve(f.graph, 2, -10, 10)),
            std::string(kIntegralSign) + " y3 from -10 to 10 = 1.772454");
  EXPECT_EQ(IntegralReadout(3, -1, 1, IntegrateCurve(f.graph, 3, -1, 1)),
            std::string(kIntegralSign) + " y4 from -1 to 1 = does not converge");
  // A value the estimate leaves uncertain in its leading digits shows only those it vouches for.
  EXPECT_EQ(IntegralReadout(0, 0, 1, {true, 0.123456789, 0.0004, 15}), std::string(kIntegralSign) + " y1 from 0 to 1 = 0.1235");
  EXPECT_FALSE(IntegrateCurve(f.graph, 1, 0, 1).converged) << "an empty slot";
}

// Between the axis and the curve over the interval, in a quarter mix of the curve's colour, under
// the axes and the curves; nothing outside the interval.
TEST(ShadeArea, FillsBetweenTheAxisAndTheCurveUnderTheAxesAndCurves) {
  GraphFixture f;
  f.graph.equationTexts[0] = "x";
  f.graph.integralArea = IntegralArea{0, "x", -2, 4};
  f.graph.Replot();
  const Pixel area = AreaColor(kWhite, kRed);
  ASSERT_NE(area, kWhite);
  const int axisRow = f.graph.YToRow(0);
  for (int column = 0; column < 400; ++column) {
    const double x = f.graph.ColumnToX(column);
    const int curveRow = f.graph.YToRow(x);
    const bool inside = x >= -2 && x <= 4;
    // A pixel strictly between the axis and the curve, where the column has one.
    if (std::abs(curveRow - axisRow) < 2 || curveRow < 0 || curveRow >= 400) continue;
    const int between = (curveRow + axisRow) / 2;
    EXPECT_EQ(f.canvas.at(column, between), inside ? area : kWhite) << "column " << column;
    EXPECT_EQ(f.canvas.at(column, curveRow), kRed) << "the curve over the area, column " << column;
  }
  EXPECT_EQ(f.canvas.at(f.graph.XToColumn(3), axisRow), f.graph.options.axisColor) << "the axis over the area";
}

// The area keeps to its x range through a zoom, and goes once its equation or the mode changes.
TEST(ShadeArea, FollowsTheViewAndGoesWithItsEquation) {
  GraphFixture f;
  f.graph.equationTexts[0] = "1";
  f.graph.integralArea = IntegralArea{0, "1", 0, 1};
  f.graph.Replot();
  const Pixel area = AreaColor(kWhite, kRed);
  const auto shadedColumns = [&] {
    int count = 0;
    for (int column = 0; column < 400; ++column) count += f.canvas.at(column, f.graph.YToRow(0.5)) == area ? 1 : 0;
    return count;
  };
  // The columns of x = 0, 0.05, ..., 1 but the first, where the y axis is drawn over the area.
  EXPECT_EQ(shadedColumns(), 20);
  ASSERT_TRUE(f.graph.SetRange(-5, 5, -10, 10, true));
  EXPECT_EQ(shadedColumns(), 40);
  f.graph.equationTexts[0] = "2";
  f.graph.Replot();
  EXPECT_FALSE(f.graph.integralArea);
  EXPECT_EQ(shadedColumns(), 0);

  f.graph.equationTexts[0] = "1";
  f.graph.integralArea = IntegralArea{0, "1", 0, 1};
  f.graph.options.graphMode = GraphMode::Polar;
  f.graph.Replot();
  EXPECT_FALSE(f.graph.integralArea);
}

}  // namespace
}  // namespace corvane
