// The status bar: the graph coordinates under the pointer in part 0, gone when it leaves.
#include <string>

#include <gtest/gtest.h>

#include "graph/readout_text.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kCoordinates = 0;
constexpr POINT kPointerAt{40, 60};

class StatusBar : public SharedRun {
 protected:
  static void MoveOverGraph(POINT at) {
    PostMessageA(app().control(control::kGraph), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  }

  // Puts the real pointer over the graph pixel at; true once part 0 reads what the core gives there.
  static bool PointAt(POINT at, const Graph& expected) {
    if (!BringToFront(app().frame())) return false;
    const RECT graph = ClientOnScreen(app().control(control::kGraph));
    MovePointerTo({graph.left + at.x, graph.top + at.y});
    return app().waitForStatusText(kCoordinates, PointerReadout(expected, at.x, at.y));
  }

  // x from 0 to the graph's width and y from 0 to its height: one unit per pixel.
  static bool PlotUnitPixels() {
    const SIZE size = app().graphSize();
    return app().setText(field::kXMin, "0") && app().setText(field::kXMax, std::to_string(size.cx)) &&
           app().setText(field::kYMin, "0") && app().setText(field::kYMax, std::to_string(size.cy)) &&
           Count(app().traceOf([] { app().menu(menu::kPlot); }), "Replot") == 1;
  }
};

TEST_F(StatusBar, ShowsWholeNumbersWhereAPixelIsOneUnit) {
  ASSERT_TRUE(PlotUnitPixels());
  const SIZE size = app().graphSize();

  MoveOverGraph({100, 50});

  EXPECT_TRUE(app().waitForStatusText(kCoordinates, "x = 100   y = " + std::to_string(size.cy - 50)))
      << app().statusText(kCoordinates);
}

TEST_F(StatusBar, ShowsTheCoreReadoutOfTheStartView) {
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));
  CoreView core(app().graphSize());
  for (const POINT at : {POINT{0, 0}, POINT{37, 211}, POINT{app().graphSize().cx - 1, app().graphSize().cy - 1}}) {
    MoveOverGraph(at);
    const std::string expected = PointerReadout(core.graph(), at.x, at.y);
    EXPECT_TRUE(app().waitForStatusText(kCoordinates, expected))
        << "at " << at.x << "," << at.y << ": " << app().statusText(kCoordinates) << ", core: " << expected;
  }
  // The start view on a graph some hundred pixels wide needs two decimals.
  MoveOverGraph({0, 0});
  EXPECT_TRUE(app().waitForStatusText(kCoordinates, "x = -10   y = 10")) << app().statusText(kCoordinates);
}

TEST_F(StatusBar, TheRealPointerShowsItsPlaceAndLeavingEmptiesThePart) {
  ASSERT_TRUE(PlotFromStartView(app()));
  CoreView core(app().graphSize());
  EXPECT_TRUE(PointAt(kPointerAt, core.graph())) << app().statusText(kCoordinates);

  ParkCursor();

  EXPECT_TRUE(app().waitForStatusText(kCoordinates, "")) << app().statusText(kCoordinates);
}

TEST_F(StatusBar, AZoomUnderAStillPointerShowsTheNewCoordinates) {
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));
  CoreView core(app().graphSize());
  ASSERT_TRUE(PointAt(kPointerAt, core.graph())) << app().statusText(kCoordinates);

  ASSERT_TRUE(app().typeChar('+', {VK_MENU}));

  core.graph().ZoomIn();
  EXPECT_TRUE(app().waitForStatusText(kCoordinates, PointerReadout(core.graph(), kPointerAt.x, kPointerAt.y)))
      << app().statusText(kCoordinates);
  ParkCursor();
}

}  // namespace
}  // namespace corvane::e2e
