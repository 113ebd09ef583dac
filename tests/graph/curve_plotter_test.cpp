// The adaptive plotter of the parametric and polar modes.
#include "graph/curve_plotter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "canvas_pixels.h"
#include "recording_host.h"

namespace corvane {
namespace {

using namespace test;

// Counts the points the subdivision asks for; each one evaluates every expression once.
class CountingCurve final : public CurveFunction {
 public:
  explicit CountingCurve(CurveFunction& inner) : inner_(inner) {}
  void pointsAt(std::span<const double> ts, std::span<double> xs, std::span<double> ys) override {
    points += static_cast<int>(ts.size());
    inner_.pointsAt(ts, xs, ys);
  }
  int points = 0;

 private:
  CurveFunction& inner_;
};

PixelSet PlotPair(GraphFixture& f, const std::string& xText, const std::string& yText) {
  f.graph.options.showAxes = false;
  f.graph.Replot();
  f.graph.PlotParametric(xText, yText, kRed);
  return PixelsOf(f.canvas, kRed);
}

PixelSet PlotR(GraphFixture& f, const std::string& rText) {
  f.graph.options.showAxes = false;
  f.graph.Replot();
  f.graph.PlotPolar(rText, kRed);
  return PixelsOf(f.canvas, kRed);
}

int Neighbours(const PixelSet& pixels, int x, int y) {
  int count = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) count += (dx || dy) && pixels.count({x + dx, y + dy});
  }
  return count;
}

// A closed ring: every pixel within the given distance band of the centre, every pixel joined
// to at least two others, and every direction reached.
void ExpectRing(const PixelSet& pixels, double radius) {
  ASSERT_FALSE(pixels.empty());
  bool octants[8] = {};
  for (const auto& [x, y] : pixels) {
    const double distance = std::hypot(x - 200, y - 200);
    EXPECT_NEAR(distance, radius, 1.0) << x << "," << y;
    EXPECT_GE(Neighbours(pixels, x, y), 2) << x << "," << y;
    const double angle = std::atan2(200 - y, x - 200);
    octants[int(std::floor((angle + std::numbers::pi) / (std::numbers::pi / 4))) % 8] = true;
  }
  for (bool reached : octants) EXPECT_TRUE(reached);
}

TEST(PlotParametric, UnitCircleIsARingOfTwentyPixels) {
  GraphFixture f;
  ExpectRing(PlotPair(f, "cos(t)", "sin(t)"), 20);
}

TEST(PlotParametric, ThreeFullTurnsDrawASinglePixel) {
  GraphFixture f;
  f.graph.SetStep(0, 18.84955592, false);
  const PixelSet pixels = PlotPair(f, "cos(t)", "sin(t)");
  EXPECT_EQ(pixels, (PixelSet{{f.graph.XToColumn(1), f.graph.YToRow(0)}}));
  EXPECT_EQ(f.graph.XToColumn(1), 220);

  ParametricCurve curve(AngleUnit::Radians, nullptr);
  ASSERT_TRUE(curve.compile("cos(t)", "sin(t)"));
  CountingCurve counting(curve);
  TraceCurve(f.graph, counting, kRed);
  EXPECT_EQ(counting.points, 4);  // no interval is subdivided
}

TEST(PlotParametric, WildCurvesStopAtTheDepthLimit) {
  GraphFixture f;
  ParametricCurve curve(AngleUnit::Radians, nullptr);
  ASSERT_TRUE(curve.compile("10*sin(1000*t)", "10*cos(1000*t)"));
  CountingCurve counting(curve);
  TraceCurve(f.graph, counting, kRed);
  // 4 interval ends and 1023 midpoints in each of the three intervals.
  EXPECT_EQ(counting.points, 3073);
}

TEST(PlotParametric, NoCurveExceedsTheEvaluationBound) {
  const char* const texts[][2] = {{"10*sin(1000*t)", "10*cos(777*t)"},
                                  {"1/t", "1/(t-1)"},
                                  {"tan(100*t)", "sqrt(t)"},
                                  {"10^300*t", "t"},
                                  {"10*sin(1000*t)", "t"},
                                  {"0/0", "0/0"}};
  for (const auto& text : texts) {
    GraphFixture f;
    ParametricCurve curve(AngleUnit::Radians, nullptr);
    ASSERT_TRUE(curve.compile(text[0], text[1]));
    CountingCurve counting(curve);
    TraceCurve(f.graph, counting, kRed);
    EXPECT_LE(counting.points, 3073) << text[0] << ", " << text[1];
  }
}

TEST(PlotParametric, EqualStartAndStopDrawOnePoint) {
  GraphFixture f;
  f.graph.SetStep(2, 2, false);
  EXPECT_EQ(PlotPair(f, "t", "t"), (PixelSet{{f.graph.XToColumn(2), f.graph.YToRow(2)}}));
}

TEST(PlotParametric, ReversedRangeTracesTheCurveBackwards) {
  GraphFixture f;
  f.graph.SetStep(9, -9, false);
  const PixelSet pixels = PlotPair(f, "t", "t*t/10");
  // Both ends of the parabola, and every pixel on it.
  EXPECT_TRUE(pixels.count({f.graph.XToColumn(9), f.graph.YToRow(8.1)}));
  EXPECT_TRUE(pixels.count({f.graph.XToColumn(-9), f.graph.YToRow(8.1)}));
  for (const auto& [x, y] : pixels) {
    const double t = f.graph.ColumnToX(x);
    EXPECT_NEAR(y, f.graph.YToRow(t * t / 10), 2) << x << "," << y;
  }
}

TEST(PlotParametric, APairThatDoesNotCompileDrawsNothing) {
  GraphFixture f;
  EXPECT_TRUE(PlotPair(f, "t", "(1+2))").empty());
  EXPECT_TRUE(PlotPair(f, "()", "t").empty());
}

TEST(PlotParametric, PiecesWithUndefinedEndsAreLeftOut) {
  GraphFixture f;
  // Defined for t >= 0 only: nothing left of the y axis.
  const PixelSet pixels = PlotPair(f, "sqrt(t)*3", "t");
  ASSERT_FALSE(pixels.empty());
  for (const auto& [x, y] : pixels) EXPECT_GE(x, 200);
}

TEST(PlotParametric, PiecesFarOutsideStillCrossTheCanvasExactly) {
  GraphFixture f;
  // x runs over about 5e8 columns per unit of t; the curve is a straight line, drawn in a few
  // pieces whose far ends lie millions of columns outside.
  f.graph.SetStep(-1, 1, false);
  const PixelSet pixels = PlotPair(f, "10000000*t", "t");
  // Inside the canvas the line y = 1e-7 x is the x axis row 200 or its neighbour.
  ASSERT_EQ(pixels.size(), 400u);
  for (const auto& [x, y] : pixels) EXPECT_TRUE(y == 200 || y == 199) << x << "," << y;
}

TEST(PlotPolar, ConstantRadiusIsTheCircle) {
  GraphFixture f;
  ExpectRing(PlotR(f, "1"), 20);
}

TEST(PlotPolar, SpiralStartsAtTheOrigin) {
  GraphFixture f;
  f.graph.SetStep(0, 9, false);
  const PixelSet pixels = PlotR(f, "t");
  EXPECT_TRUE(pixels.count({200, 200}));
  // r = 9 at t = 9 lies 180 pixels from the centre.
  const int x = f.graph.XToColumn(9 * std::cos(9.0)), y = f.graph.YToRow(9 * std::sin(9.0));
  EXPECT_TRUE(pixels.count({x, y}));
}

TEST(PlotPolar, WildCurvesStopAtTheDepthLimit) {
  GraphFixture f;
  PolarCurve curve(AngleUnit::Radians, nullptr);
  ASSERT_TRUE(curve.compile("10*sin(1000*t)"));
  CountingCurve counting(curve);
  TraceCurve(f.graph, counting, kRed);
  EXPECT_EQ(counting.points, 3073);
}

TEST(PlotPolar, FailedEvaluationsUseTheResultLeft) {
  GraphFixture f;
  // Evaluation fails (no such variable) and leaves 0: every point is the origin.
  EXPECT_EQ(PlotR(f, "q"), (PixelSet{{200, 200}}));
}

}  // namespace
}  // namespace corvane
