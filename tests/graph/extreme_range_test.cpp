// Ranges at and beyond the limits of double precision: drawing and the scale bars always end.
#include <gtest/gtest.h>

#include <limits>

#include "graph/ticks.h"
#include "recording_host.h"
#include "special_values.h"

namespace corvane {
namespace {

using test::GraphFixture;
using test::kInf;
using test::kNaN;

struct Range {
  double low, high;
};

// The first range has finite ends, but its width, 2e308, overflows to infinity. 1e-320 is
// subnormal, and the last but one starts at the largest finite double. -10..10 is the ordinary
// range to pair with the others.
const Range kRanges[] = {{-1e308, 1e308}, {-kInf, kInf}, {-kInf, 0},  {0, kInf},
                         {kNaN, kNaN},    {kNaN, 1},     {-1e-320, 1e-320},
                         {1.7976931348623157e308, kInf}, {-10, 10}};

const char* const kRectangular[] = {"x", "sin(x)", "1/x", "x*10^300", "0/0", "tan(x)*10^200"};
const char* const kCurves[] = {"t", "10^300*t", "1/t", "0/0", "10*sin(1000*t)"};

TEST(ExtremeRanges, ReplotAndTicksEnd) {
  for (const Range& x : kRanges) {
    for (const Range& y : kRanges) {
      GraphFixture f(64, 48);
      // Set directly: the program can reach these through typed values and zooming.
      f.graph.xMin = x.low, f.graph.xMax = x.high;
      f.graph.yMin = y.low, f.graph.yMax = y.high;
      // Mixing the two ranges also gives empty and reversed intervals of t, such as 0 to 0 or
      // 1.8e308 to 10.
      f.graph.tStart = x.low, f.graph.tStop = y.high;
      for (const char* text : kRectangular) f.graph.PlotRectangular(text, 1);
      for (const char* text : kCurves) {
        f.graph.PlotParametric(text, text, 2);
        f.graph.PlotPolar(text, 3);
      }
      f.graph.Replot();
      // At most one tick per pixel of the 64 by 48 canvas. The plots before have no check of their
      // own: it is enough that they return.
      EXPECT_LE(HorzScaleTicks(f.graph).size(), 64u);
      EXPECT_LE(VertScaleTicks(f.graph).size(), 48u);
    }
  }
}

TEST(ExtremeRanges, ZoomAndDragEnd) {
  for (const Range& x : kRanges) {
    GraphFixture f(64, 48);
    f.graph.xMin = f.graph.yMin = x.low;
    f.graph.xMax = f.graph.yMax = x.high;
    f.graph.equationTexts = {"x"};
    f.graph.ZoomIn();
    f.graph.ZoomOut();
    f.graph.BeginDrag(0, 0);
    // Far outside the canvas in both directions, so the shift is many times the view's width.
    f.graph.Drag(30000, -30000);
    f.graph.EndDrag(-30000, 30000);
    EXPECT_FALSE(f.graph.dragging);
  }
}

TEST(ExtremeRanges, InfiniteRangesHaveNoTicks) {
  GraphFixture f;
  ASSERT_TRUE(f.graph.SetRange(-1e308, 1e308, -kInf, kInf, false));
  EXPECT_TRUE(HorzScaleTicks(f.graph).empty());
  EXPECT_TRUE(VertScaleTicks(f.graph).empty());
}

}  // namespace
}  // namespace corvane
