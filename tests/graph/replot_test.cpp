// The whole picture: background, axes, and every stored equation in slot order by mode.
#include <gtest/gtest.h>

#include "canvas_pixels.h"
#include "recording_host.h"

namespace corvane {
namespace {

using namespace test;

TEST(Replot, TracesAndDrawsOnlyTheCanvas) {
  GraphFixture f;
  f.graph.Replot();
  EXPECT_EQ(f.host.events, std::vector<std::string>{"trace Replot"});
}

TEST(Replot, AxesOnTheStartRange) {
  GraphFixture f;
  f.graph.Replot();
  EXPECT_TRUE(RowIs(f.canvas, 200, kBlack));
  EXPECT_TRUE(ColumnIs(f.canvas, 200, kBlack));
  EXPECT_EQ(PixelsOf(f.canvas, kBlack).size(), 799u);
  EXPECT_EQ(PixelsOf(f.canvas, kWhite).size(), 400u * 400u - 799u);
}

TEST(Replot, AxesFollowTheMapping) {
  GraphFixture f(401, 301);
  f.graph.Replot();
  EXPECT_TRUE(ColumnIs(f.canvas, f.graph.XToColumn(0), kBlack));
  EXPECT_TRUE(RowIs(f.canvas, f.graph.YToRow(0), kBlack));
  EXPECT_EQ(f.graph.XToColumn(0), 201);
  EXPECT_EQ(f.graph.YToRow(0), 150);
}

TEST(Replot, OnlyBackgroundWithoutAxesOrWithAxesOutside) {
  GraphFixture hidden;
  hidden.graph.options.showAxes = false;
  hidden.graph.options.backColor = 0x102030;
  hidden.graph.Replot();
  EXPECT_EQ(PixelsOf(hidden.canvas, 0x102030).size(), 400u * 400u);

  GraphFixture outside;
  outside.graph.SetRange(1, 5, 1, 5, false);
  outside.graph.Replot();
  EXPECT_EQ(PixelsOf(outside.canvas, kWhite).size(), 400u * 400u);

  // 0 maps to column W and row H there: just outside.
  GraphFixture edge;
  edge.graph.SetRange(-5, 0, -5, 0, false);
  edge.graph.Replot();
  EXPECT_TRUE(RowIs(edge.canvas, 0, kBlack));
  EXPECT_FALSE(ColumnIs(edge.canvas, 399, kBlack));
}

TEST(Replot, LaterSlotsCoverEarlierOnesAndCurvesCoverTheAxes) {
  GraphFixture f;
  f.graph.equationTexts = {"0", "", "", "0"};
  f.graph.options.axisColor = 0x123456;
  f.graph.Replot();
  EXPECT_TRUE(RowIs(f.canvas, 200, f.graph.options.graphColors[3]));
  EXPECT_TRUE(PixelsOf(f.canvas, kRed).empty());
  EXPECT_EQ(f.canvas.at(200, 100), 0x123456u);
}

TEST(Replot, ModeNumbersOutsideTheThreeDrawRectangular) {
  for (const std::int32_t mode : {0, 3, -1, 1000}) {
    GraphFixture f;
    f.graph.options.graphMode = GraphModeFromNumber(mode);
    f.graph.equationTexts = {"x"};
    f.graph.Replot();
    // y = x: the diagonal from the bottom left to the top right.
    EXPECT_EQ(f.canvas.at(100, 300), kRed) << mode;
    EXPECT_EQ(f.canvas.at(300, 100), kRed) << mode;
  }
}

TEST(Replot, ParametricPairsAreDecidedByTheirXText) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Parametric;
  f.graph.equationTexts = {"", "t", "t", "", "", "", "", ""};
  f.graph.Replot();
  // Pair 0 has no x text: not drawn. Pair 1's empty y text evaluates to nothing, leaving 0.
  EXPECT_TRUE(PixelsOf(f.canvas, kRed).empty());
  EXPECT_TRUE(RowIs(f.canvas, 200, f.graph.options.graphColors[1]));
}

TEST(Replot, PolarDrawsEverySlot) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Polar;
  f.graph.equationTexts = {"1", "", "", "", "", "", "", "5"};
  f.graph.Replot();
  EXPECT_EQ(f.canvas.at(220, 200), kRed);                     // r = 1 at angle 0
  EXPECT_EQ(f.canvas.at(300, 200), f.graph.options.graphColors[7]);   // r = 5 at angle 0
  EXPECT_EQ(f.canvas.at(200, 100), f.graph.options.graphColors[7]);   // r = 5 at a right angle
}

TEST(Replot, GridLinesAtTheTicksUnderTheAxesAndCurves) {
  GraphFixture f;
  f.graph.options.showGrid = true;
  f.graph.equationTexts[0] = "x";
  f.graph.Replot();
  const Pixel grid = GridColor(kWhite, kBlack);
  EXPECT_EQ(grid, 0xC0C0C0u);  // light grey on the default colours
  for (const int line : {100, 300}) {
    EXPECT_EQ(f.canvas.at(line, 10), grid) << "column " << line;
    EXPECT_EQ(f.canvas.at(10, line), grid) << "row " << line;
  }
  EXPECT_EQ(f.canvas.at(200, 10), kBlack);   // the axis lies over the grid line at 0
  EXPECT_EQ(f.canvas.at(100, 300), kRed);    // and so does the curve y = x at (-5, -5)
  // Only the four lines at -5 and 5 (the tick at 0 is the axes'), less their crossings and the
  // pixels the axes and the curve cover.
  const std::size_t gridPixels = PixelsOf(f.canvas, grid).size();
  EXPECT_GT(gridPixels, 4u * 400 - 40);
  EXPECT_LT(gridPixels, 4u * 400);
  GraphFixture plain;
  plain.graph.equationTexts[0] = "x";
  plain.graph.Replot();
  EXPECT_TRUE(PixelsOf(plain.canvas, grid).empty());
}

TEST(Replot, GridColourLiesBetweenBackgroundAndAxis) {
  EXPECT_EQ(GridColor(0x000000, 0xFFFFFF), 0x3F3F3Fu);
  EXPECT_EQ(GridColor(0x204080, 0x204080), 0x204080u);
  EXPECT_EQ(GridColor(0xFF0000, 0x0000FF), 0xC0003Fu);
}

TEST(Replot, CanvasWithoutPixelsDrawsNothing) {
  GraphFixture f;
  f.canvas.resize(0, 0);
  f.graph.equationTexts = {"x"};
  f.graph.Replot();
  EXPECT_EQ(f.host.events, std::vector<std::string>{"trace Replot"});
}

}  // namespace
}  // namespace corvane
