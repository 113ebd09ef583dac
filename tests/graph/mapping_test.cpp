// The graph state's start values, SetRange / SetStep and the mapping between world and pixels.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "recording_host.h"
#include "special_values.h"

namespace corvane {
namespace {

using test::GraphFixture;
using test::kInf;
using test::kNaN;

// The mapping tests build on these values: a range of 20 units over 400 pixels makes 20 pixels a
// unit.
TEST(GraphState, StartValues) {
  GraphFixture f;
  const Graph& g = f.graph;
  EXPECT_EQ(g.xMin, -10);
  EXPECT_EQ(g.xMax, 10);
  EXPECT_EQ(g.yMin, -10);
  EXPECT_EQ(g.yMax, 10);
  EXPECT_EQ(g.tStart, -10);
  EXPECT_EQ(g.tStop, 10);
  EXPECT_EQ(g.zoomFactor, 1.5);
  EXPECT_EQ(g.options.graphMode, GraphMode::Rectangular);
  const std::array<Pixel, kEquationSlots> colors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF,
                                                    0x00FFFF, 0xFFFF00, 0x007FFF, 0xFF7F00};
  EXPECT_EQ(g.options.graphColors, colors);
  EXPECT_EQ(g.options.backColor, 0xFFFFFFu);
  EXPECT_EQ(g.options.axisColor, 0u);
  EXPECT_TRUE(g.options.showAxes);
  for (const std::string& text : g.equationTexts) EXPECT_TRUE(text.empty());
  EXPECT_FALSE(g.dragging);
  EXPECT_EQ(g.dragX, 0);
  EXPECT_EQ(g.dragY, 0);
}

TEST(SetRange, StoresAndWritesTheFourFields) {
  GraphFixture f;
  EXPECT_TRUE(f.graph.SetRange(-1, 2, -3, 4, false));
  EXPECT_EQ(f.graph.xMin, -1);
  EXPECT_EQ(f.graph.xMax, 2);
  EXPECT_EQ(f.graph.yMin, -3);
  EXPECT_EQ(f.graph.yMax, 4);
  const std::vector<std::pair<int, double>> fields = {
      {FieldXMin, -1}, {FieldXMax, 2}, {FieldYMin, -3}, {FieldYMax, 4}};
  // Comparing whole vectors also fixes the order of the writes and that each field is written
  // once.
  EXPECT_EQ(f.host.fields, fields);
  EXPECT_TRUE(f.host.events.empty());  // no redraw asked
}

TEST(SetRange, RedrawReplotsShowsAndRepaintsTheScales) {
  GraphFixture f;
  EXPECT_TRUE(f.graph.SetRange(-1, 2, -3, 4, true));
  const std::vector<std::string> events = {"trace Replot", "showGraph", "repaintScales"};
  EXPECT_EQ(f.host.events, events);
}

TEST(SetRange, RefusesEmptyReversedAndNotANumber) {
  // Two equal infinities count as an empty range, although -infinity to +infinity is accepted
  // further down. NaN is tried in each position because comparisons such as min >= max are false
  // for it, so a check written that way would let it through.
  const struct { double xMin, xMax, yMin, yMax; } refused[] = {
      {1, 1, -10, 10},   {-10, 10, 5, 5},     {2, 1, -10, 10},  {-10, 10, 3, -3},
      {kNaN, 1, -1, 1},  {-1, kNaN, -1, 1},   {-1, 1, kNaN, 1}, {-1, 1, -1, kNaN},
      {kInf, kInf, -1, 1}, {-kInf, -kInf, -1, 1}};
  for (const auto& r : refused) {
    GraphFixture f;
    // Redraw is requested on purpose: the empty event list below then shows that a refusal comes
    // before any replot.
    EXPECT_FALSE(f.graph.SetRange(r.xMin, r.xMax, r.yMin, r.yMax, true));
    EXPECT_EQ(f.graph.xMin, -10);
    EXPECT_EQ(f.graph.xMax, 10);
    EXPECT_EQ(f.graph.yMin, -10);
    EXPECT_EQ(f.graph.yMax, 10);
    EXPECT_TRUE(f.host.fields.empty());
    EXPECT_TRUE(f.host.events.empty());
  }
}

TEST(SetStep, AcceptsAnyPairAndWritesTheFields) {
  // Unlike SetRange, an empty, reversed or NaN pair is stored as given. The first element spells
  // out std::pair so that the type of the list can be deduced.
  for (const auto& [start, stop] : {std::pair{5.0, 5.0}, {10.0, -10.0}, {kNaN, kInf}}) {
    GraphFixture f;
    EXPECT_TRUE(f.graph.SetStep(start, stop, false));
    // NaN does not compare equal to itself, so it needs its own test.
    EXPECT_TRUE(std::isnan(start) ? std::isnan(f.graph.tStart) : f.graph.tStart == start);
    EXPECT_EQ(f.graph.tStop, stop);
    // Must be an ASSERT, since the lines below index both entries.
    ASSERT_EQ(f.host.fields.size(), 2u);
    EXPECT_EQ(f.host.fields[0].first, FieldTStart);
    EXPECT_EQ(f.host.fields[1].first, FieldTStop);
    EXPECT_EQ(f.host.fields[1].second, stop);
    EXPECT_TRUE(f.host.events.empty());
  }
  GraphFixture f;
  f.graph.SetStep(0, 1, true);
  EXPECT_EQ(f.host.events, (std::vector<std::string>{"trace Replot", "showGraph", "repaintScales"}));
}

TEST(Mapping, FourHundredPixelsOnTheStartRange) {
  GraphFixture f;
  const Graph& g = f.graph;
  // The column is 400 * (x + 10) / 20, so x = 0 gives 200 and x = 1 gives 220. Rows count
  // downwards from yMax: y = 5 lies 300 pixels above the bottom, which is row 400 - 300 = 100.
  EXPECT_EQ(g.XToColumn(0), 200);
  EXPECT_EQ(g.ColumnToX(200), 0);
  EXPECT_EQ(g.ColumnToX(0), -10);
  EXPECT_EQ(g.ColumnToX(100), -5);
  EXPECT_EQ(g.YToRow(0), 200);
  EXPECT_EQ(g.XToColumn(g.xMax), 400);  // just outside the canvas
  EXPECT_EQ(g.YToRow(g.yMin), 400);
  EXPECT_EQ(g.YToRow(g.yMax), 0);
  EXPECT_EQ(g.XToColumn(-5), 100);
  EXPECT_EQ(g.YToRow(5), 100);
  EXPECT_EQ(g.XToColumn(1), 220);
}

TEST(Mapping, TruncatesTowardZero) {
  GraphFixture f;
  const Graph& g = f.graph;
  // 400 * (x + 10) / 20 = -1.2, plus 0.5 is -0.7: column 0, not -1.
  EXPECT_EQ(g.XToColumn(-10.06), 0);
  // -1.6 + 0.5 = -1.1 gives -1.
  EXPECT_EQ(g.XToColumn(-10.08), -1);
  // Rounds half up for positive values: 400 * 0.50125 + 0.5 = 201.
  EXPECT_EQ(g.XToColumn(0.025), 201);
  // The distance from the bottom is truncated first and then subtracted from the height: -0.7
  // becomes 0 and gives 400, while -1.1 becomes -1 and gives 401.
  EXPECT_EQ(g.YToRow(-10.06), 400);
  EXPECT_EQ(g.YToRow(-10.08), 401);
}

TEST(Mapping, NotFiniteGivesColumnZeroAndRowH) {
  // Width and height differ here so that a row computed from the width would show. A value that is
  // not finite counts as 0 pixels, which leaves column 0 and row 200 - 0.
  GraphFixture f(300, 200);
  const Graph& g = f.graph;
  EXPECT_EQ(g.XToColumn(kNaN), 0);
  EXPECT_EQ(g.XToColumn(kInf), 0);
  EXPECT_EQ(g.XToColumn(-kInf), 0);
  EXPECT_EQ(g.YToRow(kNaN), 200);
  EXPECT_EQ(g.YToRow(kInf), 200);
  EXPECT_EQ(g.YToRow(-kInf), 200);
}

TEST(Mapping, FarPointsSaturateOnTheirOwnSide) {
  GraphFixture f;
  const Graph& g = f.graph;
  EXPECT_EQ(g.XToColumn(1e300), INT32_MAX);
  EXPECT_EQ(g.XToColumn(-1e300), INT32_MIN);
  EXPECT_EQ(g.YToRow(1e300), 400 - INT64_C(2147483647));  // far above: negative row
  // The distance saturates at INT32_MIN, and 400 minus that is 2147484048, beyond 32 bits, so the
  // row has to be limited once more after the subtraction.
  EXPECT_EQ(g.YToRow(-1e300), INT32_MAX);                  // far below, not wrapped around
  EXPECT_EQ(g.XToColumn(107374182.0), INT32_MAX);          // 2^31 + 0.5 columns
  // (107374172 + 10) * 20 is 2147483640, seven below the limit, so it must come through exact
  // instead of saturated.
  EXPECT_EQ(g.XToColumn(107374172.0), 2147483640);
}

TEST(Mapping, HugeRangesStayDefined) {
  GraphFixture f;
  ASSERT_TRUE(f.graph.SetRange(-1e308, 1e308, -kInf, kInf, false));
  // The width overflows to infinity: every x maps through a zero fraction.
  EXPECT_EQ(f.graph.XToColumn(0), 0);
  // Both the distance from yMin and the height of the range are infinite, so their quotient is
  // NaN. That counts as 0 pixels and leaves row 400.
  EXPECT_EQ(f.graph.YToRow(0), 400);
  // Half of the overflowed width is still infinite, and adding it to -1e308 gives infinity.
  EXPECT_EQ(f.graph.ColumnToX(200), kInf);
}

}  // namespace
}  // namespace corvane
