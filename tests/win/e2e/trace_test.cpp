// Trace mode: F3, the arrow keys, Esc and a click on the graph, read in the status bar's part 1
// and drawn over the shown picture only.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/bitmap_reading.h"
#include "e2e/file_dialog_steps.h"
#include "e2e/scratch_folder.h"
#include "graph/trace_cursor.h"
#include "harness/clipboard.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "text/field_rules.h"
#include "harness/window_query.h"
#include "e2e/owned_dialog.h"

namespace corvane::e2e {
namespace {

constexpr int kReadout = 1;
const std::vector<std::string> kCurves{"sin(x)*5", "x/2"};

// The program's picture with the cursor drawn over it, as the core draws both.
Image Shown(CoreView& core, const TraceCursor& cursor) {
  // The cursor is drawn on a canvas filled from the rendered image, and the result is copied back
  // into that image. The core's own render stays free of the cursor, so tests can still compare
  // against core.render() for a picture without it.
  Image image = core.render();
  Canvas picture(image.width, image.height);
  std::copy(image.pixels.begin(), image.pixels.end(), picture.pixels());
  cursor.Draw(core.graph(), picture);
  image.pixels.assign(picture.pixels(), picture.pixels() + image.pixels.size());
  return image;
}

// Runs the program and the core side by side. A test does each step twice, once in the program
// through keys, menu or mouse and once on cursor_ and core_, and then ShowsCursor compares the
// two. A step missing on one side makes every later comparison fail. The program is shared between
// cases, while core_ and cursor_ are new for each.
class Trace : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    // A case that failed halfway must not leave the trace on for the next one.
    if (app().menuChecked(menu::kTrace)) app().menu(menu::kTrace);
    // The mode and the equations are changed only once the program itself reports the trace as
    // off.
    ASSERT_TRUE(WaitUntil([] { return !app().menuChecked(menu::kTrace); }));
    ASSERT_TRUE(ChooseMode(app(), menu::kRectangular));
    ASSERT_TRUE(PlotFromStartView(app(), kCurves));
    // Takes the size of the program's graph, because the pictures are compared at that size.
    core_ = std::make_unique<CoreView>(app().graphSize());
    for (std::size_t slot = 0; slot < kCurves.size(); ++slot) core_->graph().equationTexts[slot] = kCurves[slot];
  }

  // The readout and the picture the program shows are the core's for the same cursor.
  testing::AssertionResult ShowsCursor() {
    // The readout is waited for first, so the picture is compared only after the program has
    // caught up with the last step. A wrong readout returns at once with both texts and skips the
    // picture.
    const std::string expected = cursor_.Readout(core_->graph());
    if (!app().waitForStatusText(kReadout, expected))
      return testing::AssertionFailure() << "readout \"" << app().statusText(kReadout) << "\", core \"" << expected
                                         << "\"";
    return app().graphShows(Shown(*core_, cursor_));
  }

  std::unique_ptr<CoreView> core_;
  TraceCursor cursor_;
};

TEST_F(Trace, FThreeStartsOnTheFirstCurveAndTheKeysMoveTheCursor) {
  // Gives the focus a known place before F3 takes it to the graph; the end of the test expects it
  // back in this same field.
  ASSERT_TRUE(app().clickControl(field::kEquations[1]));
  ASSERT_TRUE(app().pressKey(VK_F3));
  ASSERT_TRUE(cursor_.Start(core_->graph()));
  EXPECT_TRUE(ShowsCursor());
  EXPECT_TRUE(WaitUntil([] { return app().focus() == app().control(control::kGraph); }));
  EXPECT_TRUE(app().menuChecked(menu::kTrace));

  // Each key stands beside the core step it must equal. The curve goes first, second, first,
  // second over the Down, Up and Down entries, which is why the readout after the loop must begin
  // with "y2".
  const struct {
    WORD key;
    bool shift;
    TraceStep step;
  } keys[] = {{VK_RIGHT, false, TraceStep::Right},   {VK_RIGHT, false, TraceStep::Right},
              {VK_RIGHT, true, TraceStep::FarRight}, {VK_LEFT, false, TraceStep::Left},
              {VK_DOWN, false, TraceStep::NextCurve}, {VK_LEFT, true, TraceStep::FarLeft},
              {VK_UP, false, TraceStep::PreviousCurve}, {VK_HOME, false, TraceStep::Home},
              {VK_END, false, TraceStep::End},       {VK_DOWN, false, TraceStep::NextCurve}};
  for (const auto& key : keys) {
    ASSERT_TRUE(key.shift ? app().pressKey(key.key, {VK_SHIFT}) : app().pressKey(key.key));
    cursor_.Move(core_->graph(), key.step);
    // Checked after every key, so the first key that goes wrong is the one named.
    EXPECT_TRUE(ShowsCursor()) << "after key " << key.key << (key.shift ? " with Shift" : "");
  }
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // numbers open.
  EXPECT_EQ(app().statusText(kReadout).rfind("y2:  x = ", 0), 0u) << app().statusText(kReadout);

  ASSERT_TRUE(app().pressKey(VK_ESCAPE));
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
  // With the trace off, the expected picture is the plain render rather than Shown.
  EXPECT_TRUE(app().graphShows(core_->render()));
  EXPECT_TRUE(WaitUntil([] { return app().focus() == app().control(field::kEquations[1]); }))
      << "the focus goes back to the field that had it";
  EXPECT_FALSE(app().menuChecked(menu::kTrace));
}

// A digit, a sign, a point or "=" typed in trace opens a line with it; Enter takes the cursor to
// exactly that x, read there; Esc closes the line and keeps the cursor; a text that is no number
// keeps the line open; an x outside the view brings the view there.
TEST_F(Trace, ATypedXTakesTheCursorExactlyThere) {
  app().menu(menu::kTrace);
  ASSERT_TRUE(cursor_.Start(core_->graph()));
  ASSERT_TRUE(ShowsCursor());
  HWND graph = app().control(control::kGraph);
  // The input line is a child of the graph that exists, hidden, before anything is typed, so this
  // one handle serves the whole test and opening or closing shows only in its visibility.
  HWND line = FindWindowExA(graph, nullptr, "Edit", nullptr);
  ASSERT_TRUE(line) << "no input line on the graph";
  EXPECT_FALSE(IsWindowVisible(line));
  // The first character opens the line; the rest follow once it has the keys, as a person's do.
  const auto typed = [&](const std::string& text) {
    // The text must not be empty, as substr(1) would throw. For one character such as "7" the
    // second part is empty, and the last wait just confirms the text.
    return app().typeText(text.substr(0, 1)) && WaitUntil([&] { return app().focus() == line; }) &&
           app().typeText(text.substr(1)) && WaitUntil([&] { return TextOf(line) == text; });
  };
  const auto typedAndEntered = [&](const std::string& text) {
    // Waiting for the line to close makes this fail for a text the program refuses, so "1+*" below
    // goes through typed and a separate Enter.
    return typed(text) && app().pressKey(VK_RETURN) && WaitUntil([&] { return !IsWindowVisible(line); });
  };

  // The first number is typed in two parts so that the open line can be checked and captured while
  // it holds just "2".
  ASSERT_TRUE(app().typeText("2"));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(line) && app().focus() == line; })) << "the line does not open";
  EXPECT_EQ(TextOf(line), "2");
  EXPECT_TRUE(SaveImage(app().frameImage(), ScreenshotPath("trace-typed-x.bmp")));
  ASSERT_TRUE(app().typeText(".5"));
  ASSERT_TRUE(app().pressKey(VK_RETURN));
  cursor_.GoTo(core_->graph(), 2.5);
  EXPECT_TRUE(ShowsCursor());
  // A fixed text besides the core's, so an error common to program and core would still show:
  // 5*sin(2.5) is 2.992361 and its slope 5*cos(2.5) is -4.005718.
  EXPECT_EQ(app().statusText(kReadout), "y1:  x = 2.5   y = 2.992361   dy/dx = -4.005718");
  EXPECT_TRUE(WaitUntil([&] { return app().focus() == graph; }));

  ASSERT_TRUE(typedAndEntered("=pi/2"));
  // acos(-1) is pi, so this is the x the typed expression means. It is the top of 5*sin(x), hence
  // y = 5 and slope 0.
  cursor_.GoTo(core_->graph(), std::acos(-1.0) / 2);
  EXPECT_TRUE(ShowsCursor());
  EXPECT_EQ(app().statusText(kReadout), "y1:  x = 1.570796   y = 5   dy/dx = 0");

  ASSERT_TRUE(typed("7"));
  ASSERT_TRUE(app().pressKey(VK_ESCAPE));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(line); }));
  // cursor_ was not moved for the "7", so this still expects the place at pi/2.
  EXPECT_TRUE(ShowsCursor()) << "Esc in the line leaves the cursor and the trace as they were";
  EXPECT_TRUE(app().menuChecked(menu::kTrace));

  ASSERT_TRUE(typed("1+*"));
  ASSERT_TRUE(app().pressKey(VK_RETURN));
  // A line that stays open gives no change to wait for, so the program must have finished with
  // Enter before its state means anything.
  ASSERT_TRUE(WaitUntilProgramIdle(app()));
  EXPECT_TRUE(IsWindowVisible(line)) << "a text that is no number keeps the line";
  EXPECT_EQ(TextOf(line), "1+*");
  ASSERT_TRUE(app().pressKey(VK_ESCAPE));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(line); }));

  ASSERT_TRUE(typedAndEntered("50"));
  // The core's view has to move before GoTo, as the program's does for an x outside it.
  ASSERT_TRUE(BringIntoView(core_->graph(), 50));
  cursor_.GoTo(core_->graph(), 50);
  EXPECT_TRUE(ShowsCursor());
  // The start view is 20 wide, from -10 to 10; centred on 50 it runs from 40 to 60.
  EXPECT_TRUE(app().waitForText(field::kXMin, FieldNumberText(40)));
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

TEST_F(Trace, TheMenuItemSwitchesItOnAndOff) {
  app().menu(menu::kTrace);
  ASSERT_TRUE(cursor_.Start(core_->graph()));
  EXPECT_TRUE(ShowsCursor());
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
  EXPECT_TRUE(app().graphShows(core_->render()));
}

TEST_F(Trace, AClickStartsOnTheNearestCurveAtThatColumnAndADragDoesNot) {
  const SIZE size = app().graphSize();
  // The point's column is at x = -5, a quarter into the view from -10 to 10. Its y of -6 is 3.5
  // away from x/2 and more than 10 from the other curve, so the second curve is clearly the
  // nearest.
  const POINT nearSecond{size.cx / 4, core_->graph().YToRow(-6)};  // x/2 is -2.5 there, sin(x)*5 about 5
  app().dragInGraph(nearSecond, {nearSecond.x + 30, nearSecond.y});
  // The core makes the same 30 pixel drag, so the picture expected next is the moved view without
  // a cursor. Its graph also has to be in that state for StartAt further down.
  core_->graph().BeginDrag(nearSecond.x, nearSecond.y);
  core_->graph().EndDrag(nearSecond.x + 30, nearSecond.y);
  EXPECT_TRUE(app().graphShows(core_->render()));
  EXPECT_EQ(app().statusText(kReadout), "");

  app().dragInGraph(nearSecond, nearSecond);  // press, a move to the same pixel, release
  ASSERT_TRUE(cursor_.StartAt(core_->graph(), nearSecond.x, nearSecond.y));
  // Curves count from 0, so 1 is x/2.
  EXPECT_EQ(cursor_.curve(), 1);
  EXPECT_TRUE(ShowsCursor());
  EXPECT_TRUE(WaitUntil([] { return app().focus() == app().control(control::kGraph); }));
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

TEST_F(Trace, ZoomKeepsTheCursorOnItsCurveAtTheSameX) {
  app().menu(menu::kTrace);
  ASSERT_TRUE(cursor_.Start(core_->graph()));
  // Takes the cursor away from where Start put it, so the x that must survive the zoom is not
  // merely the starting one.
  for (int n = 0; n < 3; ++n) {
    ASSERT_TRUE(app().pressKey(VK_RIGHT, {VK_SHIFT}));
    cursor_.Move(core_->graph(), TraceStep::FarRight);
  }
  ASSERT_TRUE(ShowsCursor());
  const std::string before = app().statusText(kReadout);
  app().menu(menu::kZoomIn);
  core_->graph().ZoomIn();
  // Follow comes after ZoomIn because it fits the cursor to the graph's new view; cursor_ would
  // otherwise still belong to the old one.
  cursor_.Follow(core_->graph());
  EXPECT_TRUE(ShowsCursor());
  // The whole text must match, so curve, x, y and slope are all unchanged by the zoom.
  EXPECT_EQ(app().statusText(kReadout), before);
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

// The screen shows the cursor; the exported file holds the canvas without it.
TEST_F(Trace, TheExportedFileNeverHoldsTheCursor) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.created());
  app().menu(menu::kTrace);
  ASSERT_TRUE(cursor_.Start(core_->graph()));
  ASSERT_TRUE(ShowsCursor());
  ASSERT_TRUE(ExportGraphAs(app(), folder / "traced.bmp"));
  const auto bytes = ReadFileBytes(folder / "traced.bmp");
  ASSERT_TRUE(bytes);
  // Compared with the plain render while the trace is still on, so a single cursor pixel in the
  // file would fail it.
  EXPECT_TRUE(SameImage(PixelsOf24BitBitmap(*bytes), core_->render()));
  EXPECT_TRUE(ShowsCursor()) << "the trace goes on after the export";
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

TEST_F(Trace, TheCopiedPictureNeverHoldsTheCursor) {
  // Emptied first, so a CF_DIB found later can come only from this copy and not from an earlier
  // case.
  ASSERT_TRUE(ClearClipboard());
  app().menu(menu::kTrace);
  ASSERT_TRUE(cursor_.Start(core_->graph()));
  ASSERT_TRUE(ShowsCursor());
  app().menu(menu::kCopyGraph);
  ASSERT_TRUE(WaitUntil([] { return ClipboardHas(CF_DIB); })) << "no CF_DIB on the clipboard";
  const auto dib = ClipboardBytes(CF_DIB);
  ASSERT_TRUE(dib);
  EXPECT_TRUE(SameImage(PixelsOfPacked24BitBitmap(*dib), core_->render()));
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

TEST_F(Trace, ParametricReadoutNamesThePairAndT) {
  ASSERT_TRUE(ChooseMode(app(), menu::kParametric));
  ASSERT_TRUE(PlotFromStartView(app(), {"cos(t)*5", "sin(t)*5"}));
  // The fixture's core_ holds the rectangular curves from SetUp, so this case needs a core and a
  // cursor of its own and cannot use ShowsCursor.
  CoreView core(app().graphSize());
  core.graph().options.graphMode = GraphMode::Parametric;
  core.graph().equationTexts[0] = "cos(t)*5";
  core.graph().equationTexts[1] = "sin(t)*5";
  TraceCursor cursor;
  ASSERT_TRUE(app().pressKey(VK_F3));
  ASSERT_TRUE(cursor.Start(core.graph()));
  ASSERT_TRUE(app().pressKey(VK_RIGHT));
  cursor.Move(core.graph(), TraceStep::Right);
  const std::string readout = cursor.Readout(core.graph());
  // One step from the start gives a t that is not spelled out here; only the label is fixed, and
  // the full text is then compared with the program's.
  EXPECT_EQ(readout.rfind("x1,y1:  t = ", 0), 0u) << readout;
  EXPECT_TRUE(app().waitForStatusText(kReadout, readout)) << app().statusText(kReadout);
  EXPECT_TRUE(app().graphShows(Shown(core, cursor)));
  ASSERT_TRUE(app().pressKey(VK_ESCAPE));
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

}  // namespace
}  // namespace corvane::e2e
