// The layout follows the frame's size: the graph and its scale bars take the change, the left
// column stays.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "harness/core_view.h"
#include "harness/dialog_units.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

class Layout : public SharedRun {
 protected:
  // Keeps each rectangle as text under its control id, so two layouts compare with one == and a
  // failure prints readable positions.
  static std::map<int, std::string> LeftColumn() {
    std::map<int, std::string> rects;
    for (int id : control::kLeftColumn) rects[id] = Describe(app().rectInPanel(id));
    return rects;
  }

  // Renders at the size the graph has at the moment of the call, so a test has to wait for a
  // resize to finish first. It expects sin(x) in the first slot and nothing in the others.
  static testing::AssertionResult GraphShowsSine() {
    CoreView core(app().graphSize());
    core.graph().equationTexts[0] = "sin(x)";
    return app().graphShows(core.render());
  }
};

TEST_F(Layout, PanelFillsTheFrameAboveTheStatusBarAndTheBarsFlankTheGraph) {
  RECT client{};
  GetClientRect(app().frame(), &client);
  const RECT status = RectIn(app().statusBar(), app().frame());
  EXPECT_TRUE(IsWindowVisible(app().statusBar()));
  EXPECT_GT(Height(status), 0);
  // In a client area of 800 by 600 with a status bar 20 high, the bar is 0,580 to 800,600 and the
  // panel takes 0,0 to 800,580, with no gap or overlap.
  EXPECT_EQ(Describe(status), Describe({client.left, client.bottom - Height(status), client.right, client.bottom}));
  EXPECT_EQ(Describe(RectIn(app().panel(), app().frame())),
            Describe({client.left, client.top, client.right, status.top}));

  const RECT graph = app().rectInPanel(control::kGraph);
  const RECT horz = app().rectInPanel(control::kHorzScale);
  const RECT vert = app().rectInPanel(control::kVertScale);
  RECT panel{};
  GetClientRect(app().panel(), &panel);
  // The horizontal bar stops at the graph's right edge and the vertical one at its bottom edge, so
  // the corner where they would meet belongs to neither.
  EXPECT_EQ(Describe(horz), Describe({graph.left, graph.bottom, graph.right, panel.bottom}));
  EXPECT_EQ(Describe(vert), Describe({graph.right, graph.top, panel.right, graph.bottom}));
}

// The graph keeps the distances to the panel's edges that the panel's template gives it, in
// the dialog units of the panel's font.
TEST_F(Layout, GraphKeepsTheTemplatesMarginsInPixels) {
  const DialogUnits units(L"MS Sans Serif", 8);
  ASSERT_TRUE(units.measured());
  RECT panel{};
  GetClientRect(app().panel(), &panel);
  const RECT graph = app().rectInPanel(control::kGraph);

  EXPECT_EQ(graph.left, units.x(195));
  EXPECT_EQ(graph.top, units.y(7));
  // The margin is 582 - 195 - 337 = 50 units, but each number is converted on its own, since
  // rounding three results can differ by a pixel from converting 50 at once.
  EXPECT_EQ(panel.right - graph.right, units.x(582) - units.x(195) - units.x(337));
  EXPECT_EQ(panel.bottom - graph.bottom, units.y(417) - units.y(7) - units.y(387));
}

TEST_F(Layout, WideningByAHundredWidensTheGraphAndMovesTheVerticalBar) {
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));
  const RECT graph = app().rectInPanel(control::kGraph);
  const RECT horz = app().rectInPanel(control::kHorzScale);
  const RECT vert = app().rectInPanel(control::kVertScale);
  const std::map<int, std::string> column = LeftColumn();

  ASSERT_TRUE(app().resizeFrameBy(100, 0));
  // Waits for any change of width, not for the right one, so a wrong width shows up with its
  // numbers in the checks below.
  EXPECT_TRUE(WaitUntil([&] { return Width(app().rectInPanel(control::kGraph)) != Width(graph); }));

  // Shifts the left and right edges separately: 0, 100 widens a rectangle, while 100, 100 moves it
  // whole, as from 600..620 to 700..720.
  const auto moved = [](RECT r, int left, int right) {
    return Describe({r.left + left, r.top, r.right + right, r.bottom});
  };
  EXPECT_EQ(Describe(app().rectInPanel(control::kGraph)), moved(graph, 0, 100));
  EXPECT_EQ(Describe(app().rectInPanel(control::kHorzScale)), moved(horz, 0, 100));
  EXPECT_EQ(Describe(app().rectInPanel(control::kVertScale)), moved(vert, 100, 100));
  EXPECT_EQ(LeftColumn(), column);
  // The canvas follows: the core's picture at the new size is what the control shows.
  EXPECT_EQ(app().graphSize().cx, Width(graph) + 100);
  EXPECT_TRUE(GraphShowsSine());

  // Narrowing is checked as well: the picture has to be right again at the first width.
  ASSERT_TRUE(app().resizeFrameBy(-100, 0));
  EXPECT_TRUE(WaitUntil([&] { return Width(app().rectInPanel(control::kGraph)) == Width(graph); }));
  EXPECT_TRUE(GraphShowsSine());
}

TEST_F(Layout, MinimisingKeepsTenByTenAndRestoringReplots) {
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));
  const SIZE full = app().graphSize();

  ShowWindow(app().frame(), SW_MINIMIZE);
  // A minimised frame leaves no room for the graph, yet its size must stop at 10 by 10 instead of
  // reaching zero.
  EXPECT_TRUE(WaitUntil([&] {
    const SIZE size = app().graphSize();
    return size.cx == 10 && size.cy == 10;
  })) << "graph " << app().graphSize().cx << "x" << app().graphSize().cy;

  ShowWindow(app().frame(), SW_RESTORE);
  EXPECT_TRUE(WaitUntil([&] {
    const SIZE size = app().graphSize();
    return size.cx == full.cx && size.cy == full.cy;
  }));
  // The small canvas cannot hold the full picture, so a match here means the curve was drawn again
  // at the restored size.
  EXPECT_TRUE(GraphShowsSine());
}

}  // namespace
}  // namespace corvane::e2e
