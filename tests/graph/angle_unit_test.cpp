// Degrees reach every road of the graph: the plotters, the polar angle, the key points and the
// trace cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "canvas_pixels.h"
#include "graph/curve_plotter.h"
#include "graph/key_points.h"
#include "graph/trace_cursor.h"
#include "recording_host.h"

namespace corvane {
namespace {

using namespace test;

// The polar curve r(t) for t in [tStart, tStop], drawn alone in view -2..2.
PixelSet PolarPixels(AngleUnit unit, const std::string& rText, double tStart, double tStop) {
  GraphFixture f;
  f.graph.options.showAxes = false;
  f.graph.options.angleUnit = unit;
  EXPECT_TRUE(f.graph.SetRange(-2, 2, -2, 2, false));
  EXPECT_TRUE(f.graph.SetStep(tStart, tStop, false));
  f.graph.Replot();
  f.graph.PlotPolar(rText, kRed);
  return PixelsOf(f.canvas, kRed);
}

TEST(Degrees, APolarCurveTurnsOnceFromZeroTo360) {
  const PixelSet circle = PolarPixels(AngleUnit::Degrees, "1", 0, 360);
  // r = 1 is 100 pixels from the centre: all four quarters are drawn.
  for (const auto& [x, y] : {std::pair{300, 200}, {200, 100}, {100, 200}, {200, 300}})
    EXPECT_TRUE(circle.count({x, y}) || circle.count({x - 1, y}) || circle.count({x, y - 1})) << x << "," << y;
  // Half a turn draws the upper half only.
  const PixelSet half = PolarPixels(AngleUnit::Degrees, "1", 0, 180);
  EXPECT_TRUE(std::all_of(half.begin(), half.end(), [](const auto& p) { return p.second <= 200; }));
  EXPECT_TRUE(half.count({200, 100}) || half.count({200, 99}) || half.count({199, 100}));
  // In radians 0 to 180 winds round many times: the lower half too.
  const PixelSet radians = PolarPixels(AngleUnit::Radians, "1", 0, 180);
  EXPECT_TRUE(std::any_of(radians.begin(), radians.end(), [](const auto& p) { return p.second > 250; }));
}

TEST(Degrees, APolarCurveIsTheParametricPairOfItsPoints) {
  GraphFixture polar, pair;
  for (GraphFixture* f : {&polar, &pair}) {
    f->graph.options.angleUnit = AngleUnit::Degrees;
    ASSERT_TRUE(f->graph.SetStep(0, 360, false));
    f->graph.Replot();
  }
  polar.graph.PlotPolar("2+cos(3t)", kRed);
  pair.graph.PlotParametric("(2+cos(3t))cos(t)", "(2+cos(3t))sin(t)", kRed);
  EXPECT_EQ(PixelsOf(polar.canvas, kRed), PixelsOf(pair.canvas, kRed));
}

TEST(Degrees, RectangularCurvesTakeDegrees) {
  GraphFixture degrees, scaled;
  degrees.graph.options.angleUnit = AngleUnit::Degrees;
  ASSERT_TRUE(degrees.graph.SetRange(-360, 360, -2, 2, false));
  ASSERT_TRUE(scaled.graph.SetRange(-360, 360, -2, 2, false));
  degrees.graph.equationTexts[0] = "sin(x)";
  scaled.graph.equationTexts[0] = "sin(x*pi/180)";
  degrees.graph.Replot();
  scaled.graph.Replot();
  // The same curve but for the rounding of the reduction: nearly every pixel agrees.
  const PixelSet a = PixelsOf(degrees.canvas, kRed), b = PixelsOf(scaled.canvas, kRed);
  std::vector<std::pair<int, int>> common;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
  EXPECT_GT(common.size(), a.size() * 95 / 100);
}

TEST(Degrees, KeyPointsOfASineLieOnWholeDegrees) {
  GraphFixture f;
  f.graph.options.angleUnit = AngleUnit::Degrees;
  ASSERT_TRUE(f.graph.SetRange(-400, 400, -2, 2, false));
  f.graph.equationTexts[0] = "sin(x)";
  std::vector<double> roots, maxima;
  for (const KeyPoint& p : FindKeyPoints(f.graph).points) {
    if (p.kind == KeyPointKind::Root) roots.push_back(p.x);
    if (p.kind == KeyPointKind::Maximum) maxima.push_back(p.x);
  }
  EXPECT_EQ(roots, (std::vector<double>{-360, -180, 0, 180, 360}));
  ASSERT_EQ(maxima.size(), 2u);
  EXPECT_NEAR(maxima[0], -270, 1e-6);
  EXPECT_NEAR(maxima[1], 90, 1e-6);
}

TEST(Degrees, TheTraceCursorReadsThePolarPointInDegrees) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Polar;
  f.graph.options.angleUnit = AngleUnit::Degrees;
  ASSERT_TRUE(f.graph.SetStep(0, 360, false));
  f.graph.equationTexts[0] = "2";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.StartOn(f.graph, 0, 90, 90, 90));
  const TracePoint point = cursor.Point(f.graph);
  EXPECT_EQ(point.t, 90);
  EXPECT_EQ(point.r, 2);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 2);
}

}  // namespace
}  // namespace corvane
