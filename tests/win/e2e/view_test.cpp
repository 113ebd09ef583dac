// Zoom and drag: the range fields they rewrite and the picture they leave.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

// Lets the tests below reach the running program through app(), which comes from SharedRun.
class View : public SharedRun {
 protected:
  static void ExpectRangeFields(const Graph& expected) {
    EXPECT_EQ(app().text(field::kXMin), FieldNumberText(expected.xMin));
    EXPECT_EQ(app().text(field::kXMax), FieldNumberText(expected.xMax));
    EXPECT_EQ(app().text(field::kYMin), FieldNumberText(expected.yMin));
    EXPECT_EQ(app().text(field::kYMax), FieldNumberText(expected.yMax));
  }
};

TEST_F(View, ZoomInFromTheStartShowsTwoThirdsOfTheRange) {
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));

  // The command runs inside traceOf so that the trace lines it causes can be counted. Exactly one
  // "ZoomIn" line means that the command was handled once.
  const auto lines = app().traceOf([&] { app().menu(menu::kZoomIn); });

  EXPECT_EQ(Count(lines, "ZoomIn"), 1) << testing::PrintToString(lines);
  // The start view runs from -10 to 10 on both axes and one zoom in divides that by 1.5: 10 / 1.5
  // = 6.666667 at six decimals. The literals pin both the factor and the number format without
  // asking Graph for them.
  EXPECT_EQ(app().text(field::kXMin), "-6.666667");
  EXPECT_EQ(app().text(field::kXMax), "6.666667");
  EXPECT_EQ(app().text(field::kYMin), "-6.666667");
  EXPECT_EQ(app().text(field::kYMax), "6.666667");
  // Repeats the plot and the zoom on a Graph of the test's own. It has to have the size of the
  // window's graph, or the two pictures could not match.
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  core.graph().ZoomIn();
  EXPECT_TRUE(app().graphShows(core.render()));
}

struct ZoomPath {
  const char* name;
  const char* trace;
  // Chooses the Graph method that gives the expected view, so it must agree with trace: true goes
  // with "ZoomIn", false with "ZoomOut".
  bool in;
  // The program is passed in when the test runs, so the table of cases can be built before there
  // is one.
  std::function<void(const CorvaneApp&)> send;
};

class ViewZoomPaths : public SharedRunWithParam<ZoomPath> {};

TEST_P(ViewZoomPaths, WriteTheirTraceOnceAndZoomOnce) {
  const ZoomPath& path = GetParam();
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));

  // One gesture could reach two handlers, say a key and a command. That would zoom twice, to 10 /
  // 1.5 / 1.5 = 4.444444, and leave two trace lines.
  const auto lines = app().traceOf([&] { path.send(app()); });

  EXPECT_EQ(Count(lines, path.trace), 1) << testing::PrintToString(lines);
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  path.in ? core.graph().ZoomIn() : core.graph().ZoomOut();
  // One bound of each axis is read: -6.666667 and 6.666667 after a zoom in, -15 and 15 after a
  // zoom out. The picture below depends on the other two as well.
  EXPECT_EQ(app().text(field::kXMin), FieldNumberText(core.graph().xMin));
  EXPECT_EQ(app().text(field::kYMax), FieldNumberText(core.graph().yMax));
  EXPECT_TRUE(app().graphShows(core.render()));
}

// typeChar sends characters and pressKey sends key codes, so the plus of the main keys and that of
// the keypad are separate cases. The names become parts of the test names, which gtest requires to
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    View, ViewZoomPaths,
    testing::Values(
        ZoomPath{"InByMenu", "ZoomIn", true, [](const CorvaneApp& a) { a.menu(menu::kZoomIn); }},
        ZoomPath{"InByAccelerator", "ZoomIn", true,
                 [](const CorvaneApp& a) { a.accelerator(accelerator::kZoomIn); }},
        ZoomPath{"InByButton", "ZoomIn", true,
                 [](const CorvaneApp& a) { a.button(button::kZoomIn); }},
        ZoomPath{"InByAltPlus", "ZoomIn", true,
                 [](const CorvaneApp& a) { a.typeChar('+', {VK_MENU}); }},
        ZoomPath{"InByAltEquals", "ZoomIn", true,
                 [](const CorvaneApp& a) { a.typeChar('=', {VK_MENU}); }},
        ZoomPath{"InByCtrlPlus", "ZoomIn", true,
                 [](const CorvaneApp& a) { a.pressKey(VK_OEM_PLUS, {VK_CONTROL}); }},
        ZoomPath{"InByCtrlKeypadPlus", "ZoomIn", true,
                 [](const CorvaneApp& a) { a.pressKey(VK_ADD, {VK_CONTROL}); }},
        ZoomPath{"OutByMenu", "ZoomOut", false,
                 [](const CorvaneApp& a) { a.menu(menu::kZoomOut); }},
        ZoomPath{"OutByAccelerator", "ZoomOut", false,
                 [](const CorvaneApp& a) { a.accelerator(accelerator::kZoomOut); }},
        ZoomPath{"OutByButton", "ZoomOut", false,
                 [](const CorvaneApp& a) { a.button(button::kZoomOut); }},
        ZoomPath{"OutByAltMinus", "ZoomOut", false,
                 [](const CorvaneApp& a) { a.typeChar('-', {VK_MENU}); }},
        ZoomPath{"OutByCtrlMinus", "ZoomOut", false,
                 [](const CorvaneApp& a) { a.pressKey(VK_OEM_MINUS, {VK_CONTROL}); }},
        ZoomPath{"OutByCtrlKeypadMinus", "ZoomOut", false,
                 [](const CorvaneApp& a) { a.pressKey(VK_SUBTRACT, {VK_CONTROL}); }}),
    ByName());

struct Drag {
  const char* name;
  // Both distances are in pixels, positive to the right and downwards.
  int dx;
  int dy;
};

class ViewDrags : public SharedRunWithParam<Drag> {};

// The point under the mouse stays under it: moving right by n columns moves the x range left by
// n columns' worth, moving down moves the y range up.
TEST_P(ViewDrags, MoveTheRangeByTheColumnsDragged) {
  const Drag& drag = GetParam();
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));
  const SIZE size = app().graphSize();
  // Starting in the middle leaves room for the drag on every side.
  const POINT from{size.cx / 2, size.cy / 2};
  const POINT to{from.x + drag.dx, from.y + drag.dy};

  const auto lines = app().traceOf([&] { app().dragInGraph(from, to); });

  // The move redraws, and so does the release, which counts as a last move of no distance.
  EXPECT_EQ(Count(lines, "Replot"), 2) << testing::PrintToString(lines);
  // The start range is 20 units wide, so one column is worth 20 / cx. In a graph 400 pixels wide,
  // 20 pixels to the right make dx = 1 and the x range -11 to 9. Written as 20.0, it keeps the
  // division from being done in integers.
  const double dx = drag.dx * 20.0 / size.cx;
  const double dy = drag.dy * 20.0 / size.cy;
  EXPECT_EQ(app().text(field::kXMin), FieldNumberText(-10 - dx));
  EXPECT_EQ(app().text(field::kXMax), FieldNumberText(10 - dx));
  EXPECT_EQ(app().text(field::kYMin), FieldNumberText(-10 + dy));
  EXPECT_EQ(app().text(field::kYMax), FieldNumberText(10 + dy));
  CoreView core(size);
  core.graph().equationTexts[0] = "sin(x)";
  // The same three steps as the mouse makes. BeginDrag comes first because the later calls are
  // given only the new position, and the end repeats the point of the last move.
  core.graph().BeginDrag(from.x, from.y);
  core.graph().Drag(to.x, to.y);
  core.graph().EndDrag(to.x, to.y);
  EXPECT_TRUE(app().graphShows(core.render()));
}

// The last case has two different negative distances, so swapped axes or a wrong sign would show.
INSTANTIATE_TEST_SUITE_P(View, ViewDrags,
                         testing::Values(Drag{"TwentyRight", 20, 0}, Drag{"TwentyDown", 0, 20},
                                         Drag{"UpAndLeft", -15, -7}),
                         ByName());

}  // namespace
}  // namespace corvane::e2e
