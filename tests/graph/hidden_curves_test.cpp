// Curves hidden from the colour key: not drawn, not traced, no key points; the others as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "canvas_pixels.h"
#include "graph/integral_area.h"
#include "graph/key_points.h"
#include "graph/trace_cursor.h"
#include "graph/value_table.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;
using Texts = std::array<std::string, kEquationSlots>;

// The sizes are compared first, so the pixel comparison runs only when both canvases hold the same
// number of pixels.
bool SamePicture(const Canvas& a, const Canvas& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.pixels(), a.pixels() + std::size_t(a.width()) * a.height(), b.pixels());
}

// Bit n of hidden stands for slot n. The blanks in shownTexts stay in place, so a curve that is
// left keeps its slot.
struct HiddenCase {
  const char* name;
  GraphMode mode;
  Texts texts;
  std::uint32_t hidden;
  Texts shownTexts;  // what draws the same picture without hiding anything
};

class HiddenCurves : public testing::TestWithParam<HiddenCase> {};

// Each case is drawn twice by the same code, once with the mask and once with the hidden texts
// blanked, so the expected picture needs no stored image.
TEST_P(HiddenCurves, DrawAsIfTheirTextsWereEmpty) {
  const HiddenCase& c = GetParam();
  GraphFixture hidden, plain;
  hidden.graph.options.graphMode = plain.graph.options.graphMode = c.mode;
  hidden.graph.equationTexts = c.texts;
  hidden.graph.hiddenCurves = c.hidden;
  plain.graph.equationTexts = c.shownTexts;
  hidden.graph.Replot();
  plain.graph.Replot();
  EXPECT_TRUE(SamePicture(hidden.canvas, plain.canvas));
}

// Mask 0b10000101 has bits 0, 2 and 7, which leaves only "2" in slot 1. In the parametric case
// 0b00100110 has bits 1, 2 and 5: bit 2 is an x slot and takes the pair in slots 2 and 3 away,
// while 1 and 5 are y slots and change nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, HiddenCurves,
    testing::Values(
        HiddenCase{"RectangularSlots", GraphMode::Rectangular, {"x", "2", "-x", "", "", "", "", "x/3"}, 0b10000101,
                   {"", "2", "", "", "", "", "", ""}},
        HiddenCase{"PolarSlots", GraphMode::Polar, {"1", "2", "3", "4", "5", "6", "7", "8"}, 0b01010101,
                   {"", "2", "", "4", "", "6", "", "8"}},
        // A pair goes by its x slot; the bit of its y slot means nothing there.
        HiddenCase{"ParametricPairs", GraphMode::Parametric, {"cos(t)", "sin(t)", "2*cos(t)", "2*sin(t)", "t", "t", "", ""},
                   0b00100110, {"cos(t)", "sin(t)", "", "", "t", "t", "", ""}},
        // Nothing hidden: today's picture.
        HiddenCase{"NoneHidden", GraphMode::Rectangular, {"sin(x)", "x^2/4"}, 0, {"sin(x)", "x^2/4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HiddenCurves, DrawsCurveTellsByModeAndRange) {
  GraphFixture f;
  // Slot 1 is undrawn because it is empty, slot 3 because its bit is set although it has a text.
  f.graph.equationTexts = {"1", "", "3", "4"};
  f.graph.hiddenCurves = 1u << 3;
  const std::vector<bool> rectangular{true, false, true, false, false, false, false, false};
  for (int curve = 0; curve < kEquationSlots; ++curve) EXPECT_EQ(f.graph.DrawsCurve(curve), rectangular[curve]) << curve;
  EXPECT_FALSE(f.graph.DrawsCurve(-1));
  EXPECT_FALSE(f.graph.DrawsCurve(kEquationSlots));
  // The same texts and mask are now read as pairs, curve n having its x in slot 2n. Curve 0 counts
  // as drawn even though its y slot 1 is empty.
  f.graph.options.graphMode = GraphMode::Parametric;
  EXPECT_TRUE(f.graph.DrawsCurve(0));   // x slot 0
  EXPECT_TRUE(f.graph.DrawsCurve(1));   // x slot 2; slot 3's bit is a y slot's
  EXPECT_FALSE(f.graph.DrawsCurve(4)) << "only four pairs";
}

TEST(HiddenCurves, TraceSkipsThemAndLeavesOneThatIsHidden) {
  GraphFixture f;
  for (const int slot : {0, 2, 5}) f.graph.equationTexts[slot] = "x+" + std::to_string(slot);
  f.graph.hiddenCurves = 1u << 2;
  EXPECT_EQ(PlottedCurves(f.graph), (std::vector<int>{0, 5}));
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  cursor.Move(f.graph, TraceStep::NextCurve);
  EXPECT_EQ(cursor.curve(), 5);
  cursor.Move(f.graph, TraceStep::NextCurve);
  EXPECT_EQ(cursor.curve(), 0);
  EXPECT_FALSE(cursor.StartOn(f.graph, 2, 0, 0, 0)) << "a hidden curve";
  ASSERT_TRUE(cursor.StartOn(f.graph, 0, 0, 0, 0));
  // Slot 2 is still hidden, so once 0 goes too, Follow has only curve 5 to move to.
  f.graph.hiddenCurves |= 1u << 0;
  cursor.Follow(f.graph);
  EXPECT_EQ(cursor.curve(), 5);
  f.graph.hiddenCurves |= 1u << 5;
  cursor.Follow(f.graph);
  EXPECT_FALSE(cursor.active()) << "every curve hidden";
  // A click finds only shown curves: slot 5 is nearest, but hidden.
  f.graph.hiddenCurves = 1u << 5;
  // The mask was replaced, not added to, so 0 and 2 are shown again. Near x = 0 the curves lie at
  // 0, 2 and 5; with 5 hidden, curve 2 is 3 away from the click and curve 0 is 5 away.
  ASSERT_TRUE(cursor.StartAt(f.graph, 200, f.graph.YToRow(5)));
  EXPECT_EQ(cursor.curve(), 2);
}

TEST(HiddenCurves, HaveNoKeyPointsNorIntersections) {
  GraphFixture f;
  f.graph.equationTexts = {"x", "x^2-4", "-x"};
  // Shown, x^2-4 would have roots at -2 and 2 and would cross both lines, so the mask alone
  // accounts for its absence.
  f.graph.hiddenCurves = 1u << 1;
  const KeyPoints found = FindKeyPoints(f.graph);
  ASSERT_FALSE(found.points.empty());
  for (const KeyPoint& point : found.points) {
    EXPECT_NE(point.curve, 1) << KeyPointKindName(point.kind);
    EXPECT_NE(point.otherCurve, 1) << KeyPointKindName(point.kind);
  }
  // y1 and y3 still meet at the origin.
  EXPECT_TRUE(std::any_of(found.points.begin(), found.points.end(), [](const KeyPoint& p) {
    return p.kind == KeyPointKind::Intersection && p.curve == 0 && p.otherCurve == 2;
  }));
}

TEST(HiddenCurves, AreLeftOutOfTheTableOfValuesAndTheIntegral) {
  GraphFixture f;
  f.graph.equationTexts = {"x", "2*x", "3"};
  f.graph.hiddenCurves = 1u << 1;
  ValueTable table(f.graph);
  // A header keeps its slot's number: the third equation stays y3 and does not move up to y2.
  EXPECT_EQ(table.headers(), (std::vector<std::string>{"x", "y1", "y3"}));
  std::vector<double> row;
  table.Rows(2, 1, 0, 1, row);
  // The row at x = 2 holds x, then y1 = 2 and y3 = 3; a shown 2*x would put a 4 between them.
  EXPECT_EQ(row, (std::vector<double>{2, 2, 3}));
  EXPECT_FALSE(IntegrateCurve(f.graph, 1, 0, 1).converged);
  EXPECT_EQ(IntegrateCurve(f.graph, 0, 0, 1).value, 0.5);
  // A shaded integral goes with its curve.
  EXPECT_TRUE(AreaHolds(f.graph, {0, "x", 0, 1}));
  // The equation and the mode stay as they were, so the new bit for slot 0 is all that ends the
  // area.
  f.graph.hiddenCurves |= 1u;
  EXPECT_FALSE(AreaHolds(f.graph, {0, "x", 0, 1}));
}

}  // namespace
}  // namespace corvane
