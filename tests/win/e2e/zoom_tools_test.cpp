// The zoom box, Zoom Fit, Equal Scale and the view history, as a user reaches them.
#include <string>

#include <gtest/gtest.h>

#include "graph/zoom_box.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

using Button = CorvaneApp::Button;

class ZoomTools : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    // A failed ASSERT in SetUp keeps gtest from running the test's body, so no test starts from an
    // unknown view.
    ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)", "tan(x)"}));
  }

  // The program's start view with the two curves, at the graph's size.
  static CoreView StartCore() {
    // Each call builds a new view, so a test can still compare with the start after it has changed
    // a view of its own.
    CoreView core(app().graphSize());
    core.graph().equationTexts[0] = "sin(x)";
    core.graph().equationTexts[1] = "tan(x)";
    return core;
  }

  static testing::AssertionResult FieldsShow(const Graph& expected) {
    // The fields are read once, without waiting, so the program must have finished the action
    // before the call. The index in the failure text counts in this order, from xMin as 0 to yMax
    // as 3.
    const std::string shown[] = {app().text(field::kXMin), app().text(field::kXMax), app().text(field::kYMin),
                                 app().text(field::kYMax)};
    const double values[] = {expected.xMin, expected.xMax, expected.yMin, expected.yMax};
    for (int i = 0; i < 4; ++i)
      if (shown[i] != FieldNumberText(values[i]))
        return testing::AssertionFailure() << "field " << i << " shows " << shown[i] << ", not "
                                           << FieldNumberText(values[i]);
    return testing::AssertionSuccess();
  }
};

TEST_F(ZoomTools, RightDragDrawsADottedBoxOverThePictureAndItsReleaseZoomsToIt) {
  CoreView core = StartCore();
  const POINT from{40, 50}, to{160, 120};
  app().pressInGraph(from, Button::Right);
  app().moveInGraph(to, Button::Right);
  // The test draws its own box from the same two points over the start picture, so the outline is
  // compared along with the curves.
  ZoomBox box;
  box.Begin(from.x, from.y, ZoomBox::Button::Right);
  box.Move(to.x, to.y);
  EXPECT_TRUE(app().graphShows(core.render([&](Canvas& picture) { box.Draw(picture); })));
  // A left click meanwhile neither pans nor ends the box.
  app().pressInGraph({100, 100}, Button::Left);
  // Had the left button panned, these 20 pixels to the right and 10 up would have moved the
  // ranges. Had its release ended the box, the outline would be missing.
  app().releaseInGraph({120, 90}, Button::Left);
  EXPECT_TRUE(app().graphShows(core.render([&](Canvas& picture) { box.Draw(picture); })));
  EXPECT_TRUE(FieldsShow(core.graph()));

  const auto lines = app().traceOf([&] { app().releaseInGraph(to, Button::Right); });
  EXPECT_EQ(Count(lines, "ZoomBox"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "Replot"), 1) << testing::PrintToString(lines);
  // The expected view is zoomed only now; the comparisons above needed it at the start view.
  core.graph().ZoomToBox(from.x, from.y, to.x, to.y);
  EXPECT_TRUE(FieldsShow(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));  // the box is gone with the release
}

TEST_F(ZoomTools, EscCancelsTheBoxAndATinyBoxDoesNothing) {
  CoreView core = StartCore();
  app().pressInGraph({100, 100}, Button::Right);
  app().moveInGraph({150, 140}, Button::Right);
  const auto cancelled = app().traceOf([&] { app().pressKey(VK_ESCAPE); });
  EXPECT_EQ(Count(cancelled, "CancelZoomBox"), 1) << testing::PrintToString(cancelled);
  EXPECT_TRUE(app().graphShows(core.render()));
  // The right button was still down when Esc cancelled the box, so its release comes afterwards
  // and must not zoom.
  const auto released = app().traceOf([&] { app().releaseInGraph({150, 140}, Button::Right); });
  EXPECT_EQ(Count(released, "ZoomBox"), 0) << testing::PrintToString(released);

  app().pressInGraph({100, 100}, Button::Right);
  // The box is 60 rows high but only 2 columns wide: one short side is enough to make it too
  // small. The release still writes its trace line, but nothing is redrawn.
  app().moveInGraph({102, 160}, Button::Right);
  const auto tiny = app().traceOf([&] { app().releaseInGraph({102, 160}, Button::Right); });
  EXPECT_EQ(Count(tiny, "ZoomBox"), 1) << testing::PrintToString(tiny);
  EXPECT_EQ(Count(tiny, "Replot"), 0) << testing::PrintToString(tiny);
  // The expected view was never changed in this test, so this is still the start view.
  EXPECT_TRUE(FieldsShow(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));
}

TEST_F(ZoomTools, ZoomBoxArmsOneLeftButtonDragAndTheNextDragPansAgain) {
  CoreView core = StartCore();
  // The command is posted: its line comes before the drag's, but may come after traceOf begins.
  const auto boxed = app().traceOf([&] {
    app().menu(menu::kZoomBox);
    app().dragInGraph({30, 30}, {130, 90});
  });
  EXPECT_EQ(Count(boxed, "ArmZoomBox"), 1) << testing::PrintToString(boxed);
  EXPECT_EQ(Count(boxed, "ZoomBox"), 1) << testing::PrintToString(boxed);
  // The armed left drag must give the same view as a right drag between the same corners.
  core.graph().ZoomToBox(30, 30, 130, 90);
  EXPECT_TRUE(FieldsShow(core.graph()));

  app().dragInGraph({100, 100}, {110, 100});
  core.graph().BeginDrag(100, 100);
  // No Drag call is needed before it, since the end of a drag counts as a move too: 10 columns to
  // the right shift the zoomed x range left by 10 columns' worth.
  core.graph().EndDrag(110, 100);
  // This drag ran outside traceOf, so the test waits for the field before it compares the picture.
  EXPECT_TRUE(app().waitForText(field::kXMin, FieldNumberText(core.graph().xMin)));
  EXPECT_TRUE(app().graphShows(core.render()));
}

TEST_F(ZoomTools, FitEqualScaleAndTheWayBackAndForthByTheKeys) {
  CoreView core = StartCore();
  const auto fitted = app().traceOf([&] { app().menu(menu::kZoomFit); });
  EXPECT_EQ(Count(fitted, "ZoomFit"), 1) << testing::PrintToString(fitted);
  // The view has to be remembered before ZoomFit replaces it, or there would be no way back to the
  // start.
  core.graph().RememberView();
  core.graph().ZoomFit();
  EXPECT_TRUE(FieldsShow(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));
  EXPECT_LT(core.graph().yMax, 30);  // tan's poles are left out

  app().traceOf([&] { app().menu(menu::kEqualScale); });
  core.graph().EqualScale();
  EXPECT_TRUE(FieldsShow(core.graph()));
  // Equal scale means that a column and a row are worth the same number of units.
  EXPECT_DOUBLE_EQ(core.graph().ColumnWidth(), core.graph().RowHeight());
  EXPECT_TRUE(app().graphShows(core.render()));

  const auto back = app().traceOf([&] { app().pressKey(VK_LEFT, {VK_MENU}); });
  EXPECT_EQ(Count(back, "PreviousView"), 1) << testing::PrintToString(back);
  // From here on the expected view stays at the fitted one. The program alone takes the second
  // step back, to the start, so one step forward must bring it to this view again.
  core.graph().PreviousView();
  EXPECT_TRUE(FieldsShow(core.graph()));
  app().traceOf([&] { app().pressKey(VK_LEFT, {VK_MENU}); });
  EXPECT_TRUE(FieldsShow(StartCore().graph()));
  EXPECT_TRUE(app().graphShows(StartCore().render()));
  const auto forward = app().traceOf([&] { app().pressKey(VK_RIGHT, {VK_MENU}); });
  EXPECT_EQ(Count(forward, "NextView"), 1) << testing::PrintToString(forward);
  EXPECT_TRUE(FieldsShow(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));
}

TEST_F(ZoomTools, CtrlZeroResetsTheViewAndIsAViewOfItsOwn) {
  app().traceOf([&] { app().menu(menu::kZoomOut); });
  const auto reset = app().traceOf([&] { app().pressKey('0', {VK_CONTROL}); });
  EXPECT_EQ(Count(reset, "ResetView"), 1) << testing::PrintToString(reset);
  EXPECT_TRUE(FieldsShow(StartCore().graph()));
  app().traceOf([&] { app().menu(menu::kPreviousView); });
  // The zoom out made the range -15 to 15, as 10 * 1.5 = 15. One step back from the reset lands
  // there, so the reset was entered in the history as a view and did not clear it.
  EXPECT_EQ(app().text(field::kXMin), FieldNumberText(-15));
}

}  // namespace
}  // namespace corvane::e2e
