/*
 * Checks the pixel arithmetic that splits a panel into the graph and its two scale bars, and a
 * frame into the panel and the parts of its status bar. The functions take and return plain
 * numbers, so no window is created. In the tables client edges read left, top, right, bottom,
 * while placements read left, top, width, height.
 */
#include "app/win/layout_rules.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Compares field by field, so a failure shows which number is off and in which row.
void ExpectPlacement(const Placement& actual, const Placement& expected, const char* what) {
  EXPECT_EQ(actual.left, expected.left) << what;
  EXPECT_EQ(actual.top, expected.top) << what;
  EXPECT_EQ(actual.width, expected.width) << what;
  EXPECT_EQ(actual.height, expected.height) << what;
}

struct LayoutCase {
  const char* name;
  ClientEdges panel;
  Placement graph;
  Placement horzScale;
  Placement vertScale;
};

// Margins in pixels as Start measures them from the template.
constexpr GraphMargins kMargins{293, 11, 75, 37};

TEST(PanelLayout, GraphKeepsItsMarginsAndTheBarsFillTheStrips) {
  // At template size the graph is 873 - 293 - 75 = 505 wide and 678 - 11 - 37 = 630 high. The
  // lower bar starts at 11 + 630 = 641 and the right one at 293 + 505 = 798, each sharing the
  // graph's extent along its length.
  const LayoutCase cases[] = {
      {"template size", {0, 0, 873, 678}, {293, 11, 505, 630}, {293, 641, 505, 37},
       {798, 11, 75, 630}},
      {"100 pixels wider", {0, 0, 973, 678}, {293, 11, 605, 630}, {293, 641, 605, 37},
       {898, 11, 75, 630}},
      {"offset client area", {5, 20, 878, 698}, {298, 31, 505, 630}, {298, 661, 505, 37},
       {803, 31, 75, 630}},
      {"exactly ten pixels", {0, 0, 378, 58}, {293, 11, 10, 10}, {293, 21, 10, 37},
       {303, 11, 75, 10}},
  };
  for (const LayoutCase& c : cases) {
    const PanelLayout layout = ComputePanelLayout(c.panel, kMargins);
    ExpectPlacement(layout.graph, c.graph, c.name);
    ExpectPlacement(layout.horzScale, c.horzScale, c.name);
    ExpectPlacement(layout.vertScale, c.vertScale, c.name);
  }
}

TEST(PanelLayout, TooSmallAPanelKeepsTenByTenAtTheUsualCorner) {
  // The graph stays at least 10 by 10 and the bars get what remains, down to zero. In the low
  // panel the lower bar starts at 21 and keeps 40 - 21 = 19 rows; in the narrow one 300 - 303 is
  // negative, so the right bar has no width.
  const LayoutCase cases[] = {
      {"minimised", {0, 0, 0, 0}, {293, 11, 10, 10}, {293, 21, 10, 0}, {303, 11, 0, 10}},
      {"narrow only", {0, 0, 300, 678}, {293, 11, 10, 630}, {293, 641, 10, 37},
       {303, 11, 0, 630}},
      {"low only", {0, 0, 873, 40}, {293, 11, 505, 10}, {293, 21, 505, 19}, {798, 11, 75, 10}},
  };
  for (const LayoutCase& c : cases) {
    const PanelLayout layout = ComputePanelLayout(c.panel, kMargins);
    ExpectPlacement(layout.graph, c.graph, c.name);
    ExpectPlacement(layout.horzScale, c.horzScale, c.name);
    ExpectPlacement(layout.vertScale, c.vertScale, c.name);
  }
}

TEST(FrameLayout, PanelTakesTheClientAreaAboveTheStatusBar) {
  // The bar's height comes off the bottom: 700 - 22 = 678.
  ExpectPlacement(PanelPlacement({0, 0, 900, 700}, 22), {0, 0, 900, 678}, "ordinary");
  ExpectPlacement(PanelPlacement({4, 10, 904, 710}, 22), {4, 10, 900, 678}, "offset");
  ExpectPlacement(PanelPlacement({0, 0, 900, 700}, 0), {0, 0, 900, 700}, "no status bar");
  // A frame lower than its status bar leaves the panel no height, never a negative one.
  ExpectPlacement(PanelPlacement({0, 0, 300, 15}, 22), {0, 0, 300, 0}, "lower than the bar");
  ExpectPlacement(PanelPlacement({0, 0, 0, 0}, 22), {0, 0, 0, 0}, "minimised");
}

TEST(FrameLayout, CoordinatesTakeTwoFifthsOfTheStatusBarTheUnitItsTextAndTheReadoutTheRest) {
  // Two fifths of 900 are 360, more than the 200 the text needs, and the unit takes the last 50. A
  // right edge of -1 tells a status bar to run that part to its end.
  const StatusBarParts parts = StatusBarPartEdges(900, 200, 50);
  EXPECT_EQ(parts.coordinatesRight, 360);
  EXPECT_EQ(parts.readoutRight, 850);
  EXPECT_EQ(parts.unitRight, -1);
  EXPECT_EQ(StatusBarPartEdges(0, 200, 50).coordinatesRight, 0);
  // A negative bar width counts as zero.
  EXPECT_EQ(StatusBarPartEdges(-5, 200, 50).coordinatesRight, 0);
  EXPECT_EQ(StatusBarPartEdges(-5, 200, 50).readoutRight, 0);
}

TEST(FrameLayout, TheUnitGivesWayToTheCoordinates) {
  // The coordinates need 280, more than two fifths of 300. The unit would start at 250, inside
  // them, so it starts at 280 and keeps 20 pixels.
  EXPECT_EQ(StatusBarPartEdges(300, 280, 50).readoutRight, 280) << "the readout shrinks to nothing first";
  EXPECT_EQ(StatusBarPartEdges(300, 200, 50).readoutRight, 250);
  // A unit width of -1 counts as zero, so the readout reaches the bar's end.
  EXPECT_EQ(StatusBarPartEdges(300, 200, -1).readoutRight, 300);
}

TEST(FrameLayout, CoordinatesKeepTheWidthTheirTextNeedsWhileTheBarHasIt) {
  // A narrow frame at a high DPI: two fifths of 500 would cut a text 300 pixels wide.
  EXPECT_EQ(StatusBarPartEdges(500, 300, 50).coordinatesRight, 300);
  EXPECT_EQ(StatusBarPartEdges(500, 200, 50).coordinatesRight, 200);
  EXPECT_EQ(StatusBarPartEdges(250, 300, 50).coordinatesRight, 250) << "never beyond the bar";
  // Without a usable text width the two fifths alone decide: 500 * 2 / 5 = 200.
  EXPECT_EQ(StatusBarPartEdges(500, -1, 50).coordinatesRight, 200);
}

}  // namespace
}  // namespace corvane
