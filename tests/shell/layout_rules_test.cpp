#include "app/win/layout_rules.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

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

}  // namespace
}  // namespace corvane
