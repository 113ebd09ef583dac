// The graph's vector picture: the plotters' points joined into paths and cut to the graph, the
// axes and grid, the scale bars' marks and numbers, and the legend.
#include "graph/graph_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "graph/integral_area.h"
#include "graph/picture_paths.h"
#include "graph/plot_pieces.h"
#include "graph/ticks.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;

constexpr Pixel kBlack = MakePixel(0, 0, 0);
const Pixel kRed = GraphOptions{}.graphColors[0];
const Pixel kGreen = GraphOptions{}.graphColors[1];

std::vector<const PicturePath*> PathsOf(const GraphPicture& picture, Pixel color) {
  std::vector<const PicturePath*> found;
  for (const PicturePath& path : picture.graphPaths)
    if (path.color == color) found.push_back(&path);
  return found;
}

std::vector<std::string> TextsOf(const GraphPicture& picture) {
  std::vector<std::string> texts;
  for (const PictureText& text : picture.texts) texts.push_back(text.text);
  return texts;
}

TEST(GraphPicture, StartViewHasTheAxesAndTheBarsNumbersAtTheTicks) {
  GraphFixture f;
  const GraphPicture picture = DescribeGraph(f.graph);
  EXPECT_EQ(picture.graphWidth, 400);
  EXPECT_EQ(picture.graphHeight, 400);
  EXPECT_EQ(picture.background, f.graph.options.backColor);
  // No grid unless asked for: the two axes through the pixel centres of row and column 200.
  ASSERT_EQ(picture.graphPaths.size(), 2u);
  EXPECT_EQ(picture.graphPaths[0].points, (std::vector<PicturePoint>{{0, 200.5}, {400, 200.5}}));
  EXPECT_EQ(picture.graphPaths[1].points, (std::vector<PicturePoint>{{200.5, 0}, {200.5, 400}}));
  for (const PicturePath& axis : picture.graphPaths) EXPECT_EQ(axis.color, kBlack);

  // -5, 0 and 5 on both bars: below the graph centred on the tick, to its right beside it, the
  // lowest value at the bottom; marks three pixels long.
  const std::vector<PictureText> expected{
      {"-5", {100.5, 414}, TextAlign::Center}, {"0", {200.5, 414}, TextAlign::Center},
      {"5", {300.5, 414}, TextAlign::Center},  {"-5", {407, 305}, TextAlign::Left},
      {"0", {407, 205}, TextAlign::Left},      {"5", {407, 105}, TextAlign::Left}};
  ASSERT_EQ(picture.texts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(picture.texts[i].text, expected[i].text) << i;
    EXPECT_EQ(picture.texts[i].at, expected[i].at) << i;
    EXPECT_EQ(picture.texts[i].align, expected[i].align) << i;
  }
  ASSERT_EQ(picture.marks.size(), 6u);
  EXPECT_EQ(picture.marks[0].points, (std::vector<PicturePoint>{{100.5, 400}, {100.5, 403}}));
  EXPECT_EQ(picture.marks[3].points, (std::vector<PicturePoint>{{400, 300.5}, {403, 300.5}}));
  // Room for the numbers, no legend without curves.
  EXPECT_GT(picture.width, 400 + 7 + 2 * 7);
  EXPECT_EQ(picture.height, 420);
}

TEST(GraphPicture, GridAtTheTicksUnderTheAxesAndNoAxesWhenTurnedOff) {
  GraphFixture f;
  f.graph.options.showGrid = true;
  f.graph.options.showAxes = false;
  const GraphPicture picture = DescribeGraph(f.graph);
  const Pixel grid = GridColor(f.graph.options.backColor, f.graph.options.axisColor);
  ASSERT_EQ(picture.graphPaths.size(), 6u);
  for (const PicturePath& line : picture.graphPaths) EXPECT_EQ(line.color, grid);
  EXPECT_EQ(picture.graphPaths[0].points, (std::vector<PicturePoint>{{100.5, 0}, {100.5, 400}}));
  EXPECT_EQ(picture.graphPaths[5].points, (std::vector<PicturePoint>{{0, 100.5}, {400, 100.5}}));
}

TEST(GraphPicture, AxesOutsideTheViewAreLeftOut) {
  GraphFixture f;
  f.graph.SetRange(1, 3, 2, 5, false);
  EXPECT_TRUE(DescribeGraph(f.graph).graphPaths.empty());
}

// The rectangular curve's points are the plotter's samples, one per column, each on the centre
// of the pixel the canvas shows for it within half a pixel.
TEST(GraphPicture, RectangularCurveRunsThroughThePlottedPixels) {
  GraphFixture f;
  f.graph.options.showAxes = false;
  f.graph.equationTexts[0] = "sin(x)*5";
  f.graph.Replot();
  const GraphPicture picture = DescribeGraph(f.graph);
  const auto curves = PathsOf(picture, kRed);
  ASSERT_EQ(curves.size(), 1u);
  const auto& points = curves[0]->points;
  ASSERT_EQ(points.size(), 400u);
  for (int column = 0; column < 400; ++column) {
    const PicturePoint& point = points[column];
    EXPECT_NEAR(point.x, column + 0.5, 1e-9);
    const int row = f.graph.YToRow(std::sin(f.graph.ColumnToX(column)) * 5);
    EXPECT_LE(std::abs(point.y - (row + 0.5)), 0.5 + 1e-9) << column;
    EXPECT_EQ(f.canvas.at(column, row), kRed) << column;
  }
  EXPECT_EQ(curves[0]->width, 1);
}

struct BrokenCurve {
  const char* name;
  const char* text;
  std::size_t paths;
};

class CurveBreaks : public testing::TestWithParam<BrokenCurve> {};

TEST_P(CurveBreaks, WhereThePlotterJoinsNothing) {
  GraphFixture f;
  f.graph.equationTexts[0] = GetParam().text;
  EXPECT_EQ(PathsOf(DescribeGraph(f.graph), kRed).size(), GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(
    GraphPicture, CurveBreaks,
    testing::Values(BrokenCurve{"AColumnOnAPole", "1/x", 2},          // x = 0 at column 200 gives no value
                    BrokenCurve{"SquareRootFromZero", "sqrt(x)", 1},  // no value left of zero
                    BrokenCurve{"FarAboveTheView", "1000", 0},        // cut away whole
                    BrokenCurve{"ComesBackIntoTheView", "x^2-20", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphPicture, PiecesOutsideAreCutAtTheGraphsEdgeAndKeepTheirDirection) {
  GraphFixture f;
  f.graph.equationTexts[0] = "x*100";
  const GraphPicture picture = DescribeGraph(f.graph);
  const auto curves = PathsOf(picture, kRed);
  ASSERT_EQ(curves.size(), 1u);
  for (const PicturePoint& point : curves[0]->points) {
    EXPECT_GE(point.y, -2);
    EXPECT_LE(point.y, 402);
  }
  // Through the centre, 100 rows per column.
  const auto& points = curves[0]->points;
  const double slope = (points.back().y - points.front().y) / (points.back().x - points.front().x);
  EXPECT_NEAR(slope, -100, 1e-6);
}

TEST(GraphPicture, ParametricCurveIsOneLineInTheOrderOfT) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Parametric;
  f.graph.SetRange(-2, 2, -2, 2, false);
  f.graph.SetStep(0, 2 * std::acos(-1.0), false);
  f.graph.equationTexts[0] = "cos(t)";
  f.graph.equationTexts[1] = "sin(t)";
  const GraphPicture picture = DescribeGraph(f.graph);
  const auto curves = PathsOf(picture, kRed);
  ASSERT_EQ(curves.size(), 1u);
  const auto& points = curves[0]->points;
  EXPECT_EQ(points.front(), (PicturePoint{300.5, 200.5}));  // t = 0: (1, 0)
  EXPECT_NEAR(points.back().x, 300.5, 1e-9);
  EXPECT_NEAR(points.back().y, 200.5, 1e-9);
  // Anticlockwise on the screen: t = pi/2 is at the top. Neighbours stay close, as the plotter
  // halves every piece longer than sqrt(3) pixels.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    EXPECT_LT(std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y), 3) << i;
    EXPECT_NEAR(std::hypot(points[i].x - 200.5, points[i].y - 200.5), 100, 0.01) << i;
  }
  EXPECT_LT(points[points.size() / 4].y, 200);
}

TEST(GraphPicture, LegendListsTheCurvesDrawnInTheirColoursAndNamesThemAsThePanelDoes) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sin(x)";
  f.graph.equationTexts[2] = "(1+2))";  // does not compile: not drawn, not listed
  f.graph.equationTexts[4] = "1000";  // outside the view, but drawn
  f.graph.options.graphColors[4] = MakePixel(1, 2, 3);
  const GraphPicture picture = DescribeGraph(f.graph);
  const std::vector<std::string> texts = TextsOf(picture);
  ASSERT_GE(texts.size(), 2u);
  const std::vector<std::string> legend(texts.end() - 2, texts.end());
  EXPECT_EQ(legend, (std::vector<std::string>{"y1 = sin(x)", "y5 = 1000"}));
  // Each entry beside a sample of its colour, one row below the other under the bars.
  const PicturePath& first = picture.marks[picture.marks.size() - 2];
  const PicturePath& second = picture.marks.back();
  EXPECT_EQ(first.color, kRed);
  EXPECT_EQ(second.color, MakePixel(1, 2, 3));
  EXPECT_GT(first.points[0].y, 420);
  EXPECT_GT(second.points[0].y, first.points[0].y + 12);
  EXPECT_GT(picture.height, second.points[0].y + 6);
  EXPECT_LT(picture.texts[picture.texts.size() - 2].at.y, picture.texts.back().at.y);

  f.graph.options.graphMode = GraphMode::Parametric;
  f.graph.equationTexts = {"cos(t)", "sin(t)", "t", "t^2"};
  EXPECT_EQ(TextsOf(DescribeGraph(f.graph)).back(), "x2 = t, y2 = t^2");
  f.graph.options.graphMode = GraphMode::Polar;
  f.graph.equationTexts = {"", "", "2"};
  EXPECT_EQ(TextsOf(DescribeGraph(f.graph)).back(), "r3 = 2");
}

TEST(GraphPicture, CurvesTakeTheOptionsLineWidthAndTheMinorGridItsLines) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sin(x)";
  f.graph.options.lineWidth = 3;
  f.graph.options.minorGrid = true;
  const GraphPicture picture = DescribeGraph(f.graph);
  const auto curves = PathsOf(picture, kRed);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0]->width, 3);
  EXPECT_EQ(picture.marks.back().width, 3) << "the legend's sample";
  const auto minor = PathsOf(picture, MinorGridColor(f.graph.options.backColor, f.graph.options.axisColor));
  auto columns = HorzMinorTicks(f.graph), rows = VertMinorTicks(f.graph);
  // As on the canvas, only those that fall on it.
  const auto outside = [](std::int32_t pixel) { return pixel < 0 || pixel >= 400; };
  std::erase_if(columns, outside);
  std::erase_if(rows, outside);
  ASSERT_EQ(minor.size(), columns.size() + rows.size());
  EXPECT_EQ(minor[0]->points, (std::vector<PicturePoint>{{columns[0] + 0.5, 0}, {columns[0] + 0.5, 400}}));
  // Under the axes and the curve.
  EXPECT_LT(minor.back() - &picture.graphPaths[0], curves[0] - &picture.graphPaths[0]);
}

// Breaking at jumps leaves out the piece across each pole in the picture as on the canvas.
TEST(GraphPicture, BreakAtJumpsLeavesOutThePiecesAcrossThePoles) {
  const auto steepest = [](bool breakAtJumps) {
    GraphFixture f;
    f.graph.equationTexts[0] = "tan(x)";
    f.graph.options.breakAtJumps = breakAtJumps;
    double steepest = 0;
    const GraphPicture picture = DescribeGraph(f.graph);
    for (const PicturePath* path : PathsOf(picture, kRed))
      for (std::size_t i = 0; i + 1 < path->points.size(); ++i)
        steepest = std::max(steepest, std::abs(path->points[i + 1].y - path->points[i].y));
    return steepest;
  };
  EXPECT_GT(steepest(false), 300) << "no piece across a pole";
  EXPECT_LT(steepest(true), 200);
}

// The shaded integral is the canvas's: each column from 0 to 3 from the axis to the curve, in the
// light mix of the curve's colour, under the axes; it goes with its equation.
TEST(GraphPicture, IntegralAreaIsShadedFromTheAxisToTheCurveOverItsColumns) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sin(x)*5";
  f.graph.integralArea = IntegralArea{0, "sin(x)*5", 0, 3};
  f.graph.Replot();
  const GraphPicture picture = DescribeGraph(f.graph);
  ASSERT_EQ(picture.areas.size(), 1u);
  const PictureArea& area = picture.areas[0];
  EXPECT_EQ(area.color, AreaColor(f.graph.options.backColor, kRed));
  // Columns 200 (x = 0) to 260 (x = 3): their whole width.
  const auto [left, right] = std::minmax_element(area.outline.begin(), area.outline.end(),
                                                 [](auto& a, auto& b) { return a.x < b.x; });
  EXPECT_EQ(left->x, 200);
  EXPECT_EQ(right->x, 261);
  for (const PicturePoint& point : area.outline) {
    EXPECT_LE(point.y, 200.5 + 1e-9) << "below the axis";
    EXPECT_GE(point.y, f.graph.ExactRow(5) + 0.5 - 1e-9) << "above the curve's top";
  }
  for (int column = 205; column <= 255; ++column)
    EXPECT_EQ(f.canvas.at(column, 195), area.color) << "the canvas's shading at " << column;

  f.graph.equationTexts[0] = "sin(x)*4";
  EXPECT_TRUE(DescribeGraph(f.graph).areas.empty()) << "the area outlives its equation";
}

TEST(GraphPicture, VerticalBarWidensForLongNumbers) {
  GraphFixture narrow, wide;
  wide.graph.SetRange(-10, 10, 1e6, 1e6 + 20, false);
  EXPECT_GT(DescribeGraph(wide.graph).width, DescribeGraph(narrow.graph).width + 20);
}

struct Cut {
  const char* name;
  PictureLine line;
  std::vector<PictureLine> parts;  // inside 0..10 by 0..10
};

class CutToAreaCases : public testing::TestWithParam<Cut> {};

TEST_P(CutToAreaCases, KeepsTheInsideParts) {
  const auto parts = CutToArea(GetParam().line, 0, 0, 10, 10);
  ASSERT_EQ(parts.size(), GetParam().parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    ASSERT_EQ(parts[i].size(), GetParam().parts[i].size()) << i;
    for (std::size_t j = 0; j < parts[i].size(); ++j) {
      EXPECT_NEAR(parts[i][j].x, GetParam().parts[i][j].x, 1e-9) << i << "," << j;
      EXPECT_NEAR(parts[i][j].y, GetParam().parts[i][j].y, 1e-9) << i << "," << j;
    }
  }
}

const double kNaN = std::nan("");
const double kInfinity = INFINITY;

INSTANTIATE_TEST_SUITE_P(
    PicturePaths, CutToAreaCases,
    testing::Values(
        Cut{"Inside", {{1, 1}, {5, 5}, {9, 1}}, {{{1, 1}, {5, 5}, {9, 1}}}},
        Cut{"LeavesAndComesBack", {{5, 5}, {5, 20}, {8, 20}, {8, 5}}, {{{5, 5}, {5, 10}}, {{8, 10}, {8, 5}}}},
        Cut{"CrossesWhole", {{-10, 5}, {20, 5}}, {{{0, 5}, {10, 5}}}},
        Cut{"Outside", {{-1, -1}, {-5, 20}, {20, 20}}, {}},
        Cut{"CornerToCorner", {{-5, -5}, {15, 15}}, {{{0, 0}, {10, 10}}}},
        Cut{"AlongTheEdge", {{0, -5}, {0, 15}}, {{{0, 0}, {0, 10}}}},
        Cut{"NotANumberBreaks", {{1, 1}, {2, 2}, {kNaN, 3}, {4, 4}, {5, 5}}, {{{1, 1}, {2, 2}}, {{4, 4}, {5, 5}}}},
        Cut{"InfinityBreaks", {{1, 1}, {kInfinity, 2}, {3, 3}}, {}},
        Cut{"OnePoint", {{3, 3}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// However the pieces arrive, they join by their steps in the order along the curve.
TEST(PicturePaths, PiecesJoinByTheirStepsInAnyOrder) {
  GraphFixture f;
  std::vector<std::pair<PlotPoint, PlotPoint>> pieces;
  for (int step = 0; step < 40; ++step) {
    if (step == 25) continue;  // a gap: two lines
    const PlotPoint from{-5 + step * 0.25, 0, {}, step}, to{-5 + (step + 1) * 0.25, 0, {}, step + 1};
    pieces.emplace_back(from, to);
  }
  std::shuffle(pieces.begin(), pieces.end(), std::mt19937(5));
  CurvePaths paths(f.graph);
  for (const auto& [from, to] : pieces) paths.piece(from, to);
  const auto lines = paths.lines(2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 26u);
  EXPECT_EQ(lines[1].size(), 15u);
  EXPECT_TRUE(std::is_sorted(lines[0].begin(), lines[0].end(), [](auto& a, auto& b) { return a.x < b.x; }));
  EXPECT_EQ(lines[0].front(), CanvasPosition(f.graph, -5, 0));
  EXPECT_EQ(lines[1].back(), CanvasPosition(f.graph, 5, 0));
}

}  // namespace
}  // namespace corvane
