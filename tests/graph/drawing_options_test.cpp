// The drawing options: breaking curves at jumps, the minor grid, the pens' width and smoothness.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "canvas_pixels.h"
#include "graph/jump_rule.h"
#include "graph/ticks.h"
#include "recording_host.h"

namespace corvane {
namespace {

using namespace test;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// One step between neighbouring samples: the piece judged runs from ys[at - 1] to ys[at], so at is
// the index of its right end.
struct JumpCase {
  const char* name;
  std::vector<double> ys;
  std::size_t at;
  bool jump;
};

TEST(JumpRule, OnlyAStepAgainstTheCurveOnBothSidesThatLeavesTheView) {
  // The view is -10..10. In the first case 5 to 40 rises, 40 to -40 falls and -40 to -5 rises
  // again, so the middle step runs against both neighbours and ends outside the view: a jump. The
  // zigzag turns the same way but stays inside, the spike's step goes on in the direction of 0 to
  // 0.1, and level sides are not against a step.
  const JumpCase cases[] = {
      {"tan's pole", {5, 40, -40, -5}, 2, true},
      {"1/x's pole", {-5, -40, 40, 5}, 2, true},
      {"a pole with one end inside", {7, 9.5, -30, -8}, 2, true},
      {"steep and continuous through the view", {-500, -20, 20, 500}, 2, false},
      {"a zigzag inside the view", {1, 5, -5, 1}, 2, false},
      {"a spike out of the view", {0, 0.1, 90, 0.2}, 2, false},
      {"a step up without return", {0, 0, 50, 50}, 2, false},
      {"at the first column, the right side decides", {40, -40, -5}, 1, true},
      {"at the last column, the left side decides", {5, 40, -40}, 2, true},
      {"a side not finite is left out", {kNan, 40, -40, -5}, 2, true},
      {"no side to decide", {40, -40}, 1, false},
      {"no piece before the first sample", {40, -40}, 0, false},
  };
  for (const JumpCase& c : cases) EXPECT_EQ(IsJump(c.ys, c.at, -10, 10), c.jump) << c.name;
}

// Draws text in the first slot and returns the pixels of that slot's colour. The options must be
// set before Replot, as the canvas is read straight after it.
PixelSet Plotted(GraphFixture& f, const char* text, bool breakAtJumps) {
  f.graph.options.showAxes = false;
  f.graph.options.breakAtJumps = breakAtJumps;
  f.graph.equationTexts[0] = text;
  f.graph.Replot();
  return PixelsOf(f.canvas, kRed);
}

// The most pixels of one column: a piece across a pole runs through half the canvas's height in
// each of its two columns.
int TallestColumn(const PixelSet& pixels) {
  // A column met for the first time starts at 0 here, and an empty set gives 0 as the tallest.
  std::map<int, int> counts;
  int tallest = 0;
  for (const auto& [x, y] : pixels) tallest = std::max(tallest, ++counts[x]);
  return tallest;
}

TEST(BreakAtJumps, NoPieceAcrossThePolesOfTanAndOneOverX) {
  // Columns are 0.05 apart on -10..10, so the pole at 0.025 falls midway between the samples at 0
  // and 0.05, which give -40 and 40. A pole on a sample would leave a gap there with or without
  // the option.
  for (const char* text : {"tan(x)", "1/(x-0.025)"}) {
    GraphFixture joined, broken;
    const PixelSet withJumps = Plotted(joined, text, false);
    const PixelSet withoutJumps = Plotted(broken, text, true);
    // Half of the 400 rows is 200, so 150 shows that the joined plot really has a piece across a
    // pole for the option to remove.
    EXPECT_GE(TallestColumn(withJumps), 150) << text;
    EXPECT_LT(TallestColumn(withoutJumps), 100) << text;
    // Only the pieces across the poles are gone.
    for (const auto& pixel : withoutJumps) EXPECT_TRUE(withJumps.count(pixel)) << text;
    // An empty plot would pass the two checks above; this one asks that most of the curve is still
    // there.
    EXPECT_GT(withoutJumps.size(), withJumps.size() / 2) << text;
  }
}

TEST(BreakAtJumps, ASteepButContinuousCurveStaysWhole) {
  // x^9 crosses the whole view between neighbouring columns here.
  for (const auto& [xMin, xMax, yMin, yMax] : {std::array{-10.0, 10.0, -10.0, 10.0}, std::array{-2.0, 2.0, -1e-3, 1e-3}}) {
    GraphFixture joined, broken;
    for (GraphFixture* f : {&joined, &broken}) f->graph.SetRange(xMin, xMax, yMin, yMax, false);
    // x^9 never falls, so no step runs against its neighbours, however steep it is, and the option
    // may not change a single pixel.
    EXPECT_EQ(Plotted(broken, "x^9", true), Plotted(joined, "x^9", false)) << yMax;
  }
}

TEST(MinorGrid, FaintLinesAtAFifthOfTheTicksUnderTheGrid) {
  GraphFixture f;
  f.graph.options.showAxes = false;
  f.graph.options.minorGrid = true;
  f.graph.Replot();
  const Pixel minor = MinorGridColor(kWhite, kBlack);
  // If the minor colour equalled the background or the main grid's colour, the line checks below
  // could not tell them apart.
  EXPECT_NE(minor, kWhite);
  EXPECT_NE(minor, GridColor(kWhite, kBlack));
  // Ticks every 5 on -10..10 over 400 pixels: a minor line every unit, 20 pixels, from -10 up to
  // 9 (10 is the view's end); y = -10 lies on row 400, just below the canvas.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(ColumnIs(f.canvas, 20 * i, minor)) << i;
  // Row 0 is left out: y = 9 lies on row 20 and y = -9 on row 380.
  for (int i = 1; i < 20; ++i) EXPECT_TRUE(RowIs(f.canvas, 20 * i, minor)) << i;
  EXPECT_EQ(f.canvas.at(10, 10), kWhite);
  EXPECT_EQ(HorzMinorTicks(f.graph).size(), 20u);

  f.graph.options.showGrid = true;
  f.graph.Replot();
  // Column 100 is x = -5, a tick, where the main grid covers the minor line; column 120 is x = -4,
  // where only the minor line runs.
  EXPECT_TRUE(ColumnIs(f.canvas, 100, GridColor(kWhite, kBlack)));
  EXPECT_EQ(f.canvas.at(120, 10), minor);
}

TEST(MinorGrid, UselessSpacingsDrawNone) {
  GraphFixture tiny(50, 50);  // no ticks under 60 pixels
  EXPECT_TRUE(HorzMinorTicks(tiny.graph).empty());
  GraphFixture huge;
  // Both ends are finite, but their distance, 2.7e308, overflows to infinity. The list must still
  // stay near one line per pixel of the 400.
  huge.graph.SetRange(-1e308, 1.7e308, -10, 10, false);
  EXPECT_LE(HorzMinorTicks(huge.graph).size(), 401u);
}

TEST(CurveOptions, WidthAndSmoothnessReachEveryMode) {
  for (const GraphMode mode : {GraphMode::Rectangular, GraphMode::Parametric, GraphMode::Polar}) {
    GraphFixture thin, thick, smooth;
    for (GraphFixture* f : {&thin, &thick, &smooth}) {
      f->graph.options.graphMode = mode;
      f->graph.options.showAxes = false;
      // The three graphs of a mode get the same equations, so they differ only in the option set
      // below. Parametric needs the first two slots for one curve.
      f->graph.equationTexts = mode == GraphMode::Rectangular ? std::array<std::string, kEquationSlots>{"2*sin(x)"}
                               : mode == GraphMode::Parametric ? std::array<std::string, kEquationSlots>{"5*sin(t)", "3*cos(2*t)"}
                                                               : std::array<std::string, kEquationSlots>{"2+sin(3*t)"};
    }
    thick.graph.options.lineWidth = 3;
    smooth.graph.options.smoothCurves = true;
    for (GraphFixture* f : {&thin, &thick, &smooth}) f->graph.Replot();
    const std::size_t thinPixels = PixelsOf(thin.canvas, kRed).size();
    EXPECT_GT(PixelsOf(thick.canvas, kRed).size(), 2 * thinPixels) << GraphModeNumber(mode);
    // Smooth: fewer pixels in the pure colour, and blends of it beside them.
    int blended = 0;
    for (int i = 0; i < 400 * 400; ++i) {
      const Pixel p = smooth.canvas.pixels()[i];
      // A blend of red and white has full red and equal green and blue, such as 0xFF8080. White
      // and pure red pass that test too, so they are excluded by name.
      blended += p != kWhite && p != kRed && (p >> 16) == 0xFF && (p & 0xFF) == (p >> 8 & 0xFF);
    }
    EXPECT_GT(blended, 100) << GraphModeNumber(mode);
  }
}

TEST(CurveOptions, AWidthOutOfRangeIsTakenAsTheNearestOne) {
  GraphFixture wide, widest;
  wide.graph.options.lineWidth = 99;
  widest.graph.options.lineWidth = kMaxLineWidth;
  for (GraphFixture* f : {&wide, &widest}) {
    f->graph.equationTexts[0] = "sin(x)";
    f->graph.Replot();
  }
  // A width of 99 has to be drawn as kMaxLineWidth, neither ignored nor used as it is.
  EXPECT_EQ(PixelsOf(wide.canvas, kRed), PixelsOf(widest.canvas, kRed));
}

}  // namespace
}  // namespace corvane
