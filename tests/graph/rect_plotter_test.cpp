// y = f(x): one sample per column, neighbours joined, gaps at values that are not finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "canvas_pixels.h"
#include "recording_host.h"

namespace corvane {
namespace {

using namespace test;

PixelSet Plot(GraphFixture& f, const std::string& text) {
  f.graph.options.showAxes = false;
  f.graph.Replot();
  f.graph.PlotRectangular(text, kRed);
  return PixelsOf(f.canvas, kRed);
}

TEST(PlotRectangular, ConstantIsOneFullRow) {
  GraphFixture f;
  const PixelSet pixels = Plot(f, "3");
  const int row = f.graph.YToRow(3);
  EXPECT_EQ(row, 140);
  EXPECT_EQ(pixels.size(), 400u);
  EXPECT_TRUE(RowIs(f.canvas, row, kRed));
}

TEST(PlotRectangular, FailedEvaluationsAreDrawnAsZero) {
  GraphFixture f;
  Plot(f, "y");  // compiles, but there is no y
  EXPECT_TRUE(RowIs(f.canvas, 200, kRed));
}

TEST(PlotRectangular, TextThatDoesNotCompileDrawsNothing) {
  GraphFixture f;
  EXPECT_TRUE(Plot(f, "(1+2))").empty());
}

TEST(PlotRectangular, SquareRootStartsAtZero) {
  GraphFixture f;
  const PixelSet pixels = Plot(f, "sqrt(x)");
  int firstColumn = 400;
  for (const auto& [x, y] : pixels) firstColumn = std::min(firstColumn, x);
  // Column 199 has no value; the piece from it to column 200 is left out.
  EXPECT_EQ(firstColumn, 200);
  EXPECT_EQ(f.canvas.at(200, 200), kRed);
  EXPECT_EQ(f.canvas.at(399, f.graph.YToRow(std::sqrt(f.graph.ColumnToX(399)))), kRed);
}

TEST(PlotRectangular, ReciprocalWithAColumnOnZeroLeavesAGap) {
  GraphFixture f;
  ASSERT_EQ(f.graph.ColumnToX(200), 0);
  const PixelSet pixels = Plot(f, "1/x");
  bool left = false, right = false;
  for (const auto& [x, y] : pixels) {
    EXPECT_NE(x, 200);
    left = left || x < 200;
    right = right || x > 200;
  }
  EXPECT_TRUE(left && right);
}

TEST(PlotRectangular, ReciprocalWithoutAColumnOnZeroJoinsTheBranches) {
  GraphFixture f(401, 300);
  Plot(f, "1/x");
  // -40 at column 200 and +40 at column 201: one steep piece through every row.
  for (int y = 0; y < 300; ++y) {
    EXPECT_TRUE(f.canvas.at(200, y) == kRed || f.canvas.at(201, y) == kRed) << y;
  }
}

TEST(PlotRectangular, ConstantFarAboveTheRangeIsInvisible) {
  GraphFixture f;
  EXPECT_TRUE(Plot(f, "1000000").empty());
  EXPECT_TRUE(Plot(f, "-1e300").empty());
}

TEST(PlotRectangular, OneColumnCanvasHasNoPiece) {
  GraphFixture f(1, 400);
  EXPECT_TRUE(Plot(f, "x").empty());
}

TEST(PlotRectangular, JumpsAreClampedButStillCrossTheCanvas) {
  GraphFixture f(400, 100);
  Plot(f, "tan(x)");
  // Around the pole at pi/2 the piece runs through the whole canvas height.
  const int pole = f.graph.XToColumn(1.5707963267948966);
  for (int y = 0; y < 100; ++y) {
    bool found = false;
    for (int x = pole - 2; x <= pole + 2; ++x) found = found || f.canvas.at(x, y) == kRed;
    EXPECT_TRUE(found) << y;
  }
}

TEST(PlotRectangular, AssignmentsLastForOneRunOnly) {
  GraphFixture f;
  // a does not exist before the first column; every evaluation fails and draws 0.
  Plot(f, "a = a + 1");
  EXPECT_TRUE(RowIs(f.canvas, 200, kRed));
}

}  // namespace
}  // namespace corvane
