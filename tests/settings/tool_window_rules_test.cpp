#include "settings/tool_window_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvane {

void PrintTo(const ScreenRect& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
bool operator==(const ScreenRect& a, const ScreenRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// A frame with the panel in its client area: a caption and menu of 50 pixels, an 8-pixel border,
// the left column 300 pixels wide.
ToolWindowScene Scene(ScreenRect workArea, ScreenRect frame) {
  const ScreenRect panel{frame.left + 8, frame.top + 50, frame.right - 8, frame.bottom - 30};
  return {workArea, frame, panel, {panel.left, panel.top, panel.left + 300, panel.bottom}};
}

struct PlacementCase {
  const char* what;
  ScreenRect workArea, frame;
  Extent size;
  ScreenRect expected;
};

TEST(ToolWindowRect, BesideTheFrameWhereTheWorkAreaHasTheRoom) {
  const PlacementCase cases[] = {
      {"right of it", {0, 0, 1920, 1040}, {0, 0, 800, 600}, {300, 400}, {800, 0, 1100, 400}},
      {"just fits on the right", {0, 0, 1100, 1040}, {0, 0, 800, 600}, {300, 400}, {800, 0, 1100, 400}},
      {"left of a frame on the right", {0, 0, 1920, 1040}, {1100, 100, 1900, 700}, {300, 400}, {800, 100, 1100, 500}},
      {"level with a frame low on the screen, inside the area", {0, 0, 1920, 1040}, {0, 800, 800, 1040}, {300, 400},
       {800, 640, 1100, 1040}},
      {"a work area that does not start at 0", {100, 40, 2000, 1080}, {100, 40, 900, 640}, {300, 400},
       {900, 40, 1200, 440}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolWindowRect(Scene(c.workArea, c.frame), c.size), c.expected) << c.what;
}

TEST(ToolWindowRect, WithoutRoomBesideItCoversTheLeastOfThePanel) {
  const PlacementCase cases[] = {
      // Maximised on 1024 by 768 with a 40-pixel taskbar: the panel runs from y 42 to 698, so the
      // window at the top covers its rows 42 to 200, at the top right, clear of the left column.
      {"a maximised frame", {0, 0, 1024, 728}, {-8, -8, 1032, 736}, {300, 200}, {724, 0, 1024, 200}},
      // A frame as wide as the area leaves the room below it.
      {"below a wide frame", {0, 0, 1024, 1400}, {0, 0, 1024, 500}, {300, 300}, {724, 500, 1024, 800}},
      // As tall as the area: some of the panel is covered, the graph's right part rather than the fields.
      {"a full-height window over a frame filling the width", {0, 0, 1024, 728}, {0, 0, 1000, 728}, {300, 728},
       {724, 0, 1024, 728}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolWindowRect(Scene(c.workArea, c.frame), c.size), c.expected) << c.what;
}

TEST(ToolWindowRect, NeverLargerThanTheWorkAreaAndAlwaysInsideIt) {
  const ScreenRect area{0, 0, 800, 600};
  EXPECT_EQ(ToolWindowRect(Scene(area, {0, 0, 800, 600}), {1000, 900}), (ScreenRect{0, 0, 800, 600}));
  // A frame far off the screen still gets the window inside the area.
  const ScreenRect placed = ToolWindowRect(Scene(area, {5000, 5000, 5800, 5600}), {300, 200});
  EXPECT_GE(placed.left, 0);
  EXPECT_GE(placed.top, 0);
  EXPECT_LE(placed.right, 800);
  EXPECT_LE(placed.bottom, 600);
  EXPECT_EQ(placed.width(), 300);
  EXPECT_EQ(placed.height(), 200);
}

}  // namespace
}  // namespace corvane
