#include "settings/frame_size_rules.h"

#include <gtest/gtest.h>

namespace corvane {

void PrintTo(const Extent& extent, std::ostream* out) { *out << extent.width << "x" << extent.height; }

namespace {

// The panel's template at 96 DPI in MS Sans Serif 8 (6 by 13 base units): 873 by 678 pixels,
// the left column ending at 275, 624; margins 293, 11, 75, 37.
PanelMeasures At96() {
  PanelMeasures m;
  m.panel = {873, 678};
  m.leftColumn = {275, 624};
  m.graphLeft = 293;
  m.graphTop = 11;
  m.graphRight = 75;
  m.graphBottom = 37;
  m.statusBarHeight = 22;
  m.nonClient = {16, 58};
  return m;
}

constexpr Extent kRoomy{4000, 4000};  // a work area larger than any frame here

TEST(DefaultFrameSize, HoldsThePanelAboveTheStatusBarWithinTheNonClientParts) {
  EXPECT_EQ(DefaultFrameSize(At96(), {10, 10}, {1280, 1024}), (Extent{873 + 16, 678 + 22 + 58}));
}

TEST(DefaultFrameSize, GrowsForAGraphMinimumLargerThanTheTemplatesGraph) {
  // 293 + 700 + 75 wide, 11 + 700 + 37 tall.
  EXPECT_EQ(DefaultFrameSize(At96(), {700, 700}, {4000, 4000}), (Extent{1068 + 16, 748 + 22 + 58}));
}

TEST(DefaultFrameSize, NeverLargerThanTheWorkArea) {
  EXPECT_EQ(DefaultFrameSize(At96(), {10, 10}, {800, 1024}), (Extent{800, 758}));
  EXPECT_EQ(DefaultFrameSize(At96(), {10, 10}, {1280, 600}), (Extent{889, 600}));
  EXPECT_EQ(DefaultFrameSize(At96(), {10, 10}, {889, 758}), (Extent{889, 758}));
}

TEST(MinimumFrameSize, KeepsTheLeftColumnAndASmallGraph) {
  // Width from the graph's margins (293 + 10 + 75 beats 275 + 11); height from the left column.
  EXPECT_EQ(MinimumFrameSize(At96(), {10, 10}, kRoomy), (Extent{378 + 16, 635 + 22 + 58}));
  // A larger graph minimum wins over the column: 293 + 700 + 75 by 11 + 700 + 37.
  EXPECT_EQ(MinimumFrameSize(At96(), {700, 700}, kRoomy), (Extent{1068 + 16, 748 + 22 + 58}));
}

TEST(MinimumFrameSize, ALeftColumnWiderThanTheGraphsLeftMarginSetsTheWidth) {
  PanelMeasures m = At96();
  m.leftColumn.width = 400;  // beyond the graph's left edge at 293
  EXPECT_EQ(MinimumFrameSize(m, {10, 10}, kRoomy).width, 411 + 16);
}

TEST(MinimumFrameSize, NeverLargerThanTheWorkArea) {
  // 394 by 715 wanted; a screen smaller either way keeps the whole frame on it.
  EXPECT_EQ(MinimumFrameSize(At96(), {10, 10}, {1280, 600}), (Extent{394, 600}));
  EXPECT_EQ(MinimumFrameSize(At96(), {10, 10}, {300, 1024}), (Extent{300, 715}));
  EXPECT_EQ(MinimumFrameSize(At96(), {10, 10}, {394, 715}), (Extent{394, 715}));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// The panel's template (582 by 417 dialog units, the left column ending at 184, 292, the graph's
// margins 195, 7, 50 and 23) in the dialog font's base units at a DPI, with the frame's parts grown
// from their 96-DPI sizes.
PanelMeasures FromTemplate(int baseX, int baseY, int dpi) {
  const auto x = [&](int units) { return units * baseX / 4; };
  const auto y = [&](int units) { return units * baseY / 8; };
  PanelMeasures m;
  m.panel = {x(582), y(417)};
  m.leftColumn = {x(184), y(292)};
  m.graphLeft = x(195);
  m.graphTop = y(7);
  m.graphRight = x(50);
  m.graphBottom = y(23);
  m.statusBarHeight = 22 * dpi / 96;
  m.nonClient = {16 * dpi / 96, 58 * dpi / 96};
  return m;
}

TEST(FrameSizeAtCommonScreens, TheSmallestFrameHoldsTheWholePanelAndAGraphOf200By150) {
  const struct {
    int dpi, baseX, baseY;
    Extent workArea;  // the screen less a 40-pixel taskbar
  } screens[] = {
      {96, 6, 13, {1024, 728}},
      {120, 7, 16, {1366, 728}},
      {144, 9, 20, {1920, 1040}},
      {192, 11, 26, {2560, 1400}},
  };
  for (const auto& s : screens) {
    const PanelMeasures m = FromTemplate(s.baseX, s.baseY, s.dpi);
    const Extent graph{200 * s.dpi / 96, 150 * s.dpi / 96};
    const Extent smallest = MinimumFrameSize(m, graph, s.workArea);
    const Extent unclamped = MinimumFrameSize(m, graph, kRoomy);
    EXPECT_EQ(smallest, unclamped) << s.dpi << " DPI: the work area cuts the smallest frame";
    const int clientWidth = smallest.width - m.nonClient.width;
    const int panelHeight = smallest.height - m.nonClient.height - m.statusBarHeight;
    EXPECT_GE(clientWidth - m.graphLeft - m.graphRight, graph.width) << s.dpi;
    EXPECT_GE(panelHeight - m.graphTop - m.graphBottom, graph.height) << s.dpi;
    EXPECT_GE(panelHeight, m.leftColumn.height) << s.dpi << " DPI: the left column is cut";
    const Extent first = DefaultFrameSize(m, graph, s.workArea);
    EXPECT_LE(first.width, s.workArea.width) << s.dpi;
    EXPECT_LE(first.height, s.workArea.height) << s.dpi;
    EXPECT_GE(first.height, smallest.height) << s.dpi;
  }
}

}  // namespace
}  // namespace corvane
