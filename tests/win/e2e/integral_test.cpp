// The Graph menu's Integral: its dialog (prefilled from the view or the trace cursor, refusing a
// number that is not one), the readout in the status bar's part 1, the area shaded into the
// canvas and so into the exported file and the copied picture, and how it goes (Clear Integral,
// a new equation, a mode).
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/bitmap_reading.h"
#include "e2e/file_dialog_steps.h"
#include "e2e/owned_dialog.h"
#include "e2e/scratch_folder.h"
#include "graph/integral_area.h"
#include "graph/trace_cursor.h"
#include "harness/clipboard.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/paths.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

constexpr int kReadout = 1;
constexpr double kPi = 3.14159265358979323846;
// The position in this list is the equation slot: curve 0 is y1 in the dialog and the readout,
// curve 1 is y2.
const std::vector<std::string> kCurves{"sin(x)", "x/4"};

// The tests share one running program, so SetUp takes back whatever the test before left: an open
// dialog, the trace, another mode, other equations, an area.
class Integral : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    // A test that failed halfway can leave its dialog open; it is cancelled before the menu
    // commands below.
    if (HWND dialog = WaitForOwnedDialog(app(), integral::kFrom, 0)) {
      PressButton(dialog, IDCANCEL);
      WaitUntilClosed(dialog);
    }
    // The command toggles, so it is sent only while the item is checked; otherwise it would switch
    // the trace on.
    if (app().menuChecked(menu::kTrace)) app().menu(menu::kTrace);
    ASSERT_TRUE(ChooseMode(app(), menu::kRectangular));
    ASSERT_TRUE(PlotFromStartView(app(), kCurves));
    // Plotting the same equations again keeps an area, so it has to be cleared by its own command.
    // The empty readout shows that this has been done before the test begins.
    app().menu(menu::kClearIntegral);
    ASSERT_TRUE(app().waitForStatusText(kReadout, ""));
  }

  // The dialog is recognised by its From field; null when none appears, which callers check first.
  static HWND OpenDialog() {
    app().menu(menu::kIntegral);
    return WaitForOwnedDialog(app(), integral::kFrom);
  }

  // Types both ends into the dialog as a user does: Tab from the curve to From, Tab to To, Enter.
  static testing::AssertionResult TypeEnds(HWND dialog, const std::string& from, const std::string& to) {
    // The keys below are real input and go to the window in front, so nothing is typed until that
    // is the dialog.
    if (!BringToFront(dialog)) return testing::AssertionFailure() << "the dialog does not come to the front";
    PressKey(VK_TAB);
    if (!TypeText(from)) return testing::AssertionFailure() << "cannot type " << from;
    PressKey(VK_TAB);
    if (!TypeText(to)) return testing::AssertionFailure() << "cannot type " << to;
    PressKey(VK_RETURN);
    return testing::AssertionSuccess();
  }

  // The core's picture of the start view, with the area of curve from..to when given.
  static Image Picture(int curve = -1, double from = 0, double to = 0) {
    // The core draws at the size of the program's graph, or the two pictures could not be compared
    // pixel by pixel. With curve at -1 there is no area, just the plain curves.
    CoreView core(app().graphSize());
    for (std::size_t slot = 0; slot < kCurves.size(); ++slot) core.graph().equationTexts[slot] = kCurves[slot];
    if (curve >= 0) core.graph().integralArea = IntegralArea{curve, kCurves[curve], from, to};
    return core.render();
  }
};

TEST_F(Integral, TheDialogGivesTheReadoutAndTheShadedAreaWhichTheExportHolds) {
  HWND dialog = OpenDialog();
  ASSERT_TRUE(dialog) << "no Integral dialog";
  EXPECT_EQ(TextOf(dialog), "Integral");
  HWND combo = GetDlgItem(dialog, integral::kCurve);
  EXPECT_EQ(ComboBoxItems(combo), (std::vector<std::string>{"y1", "y2"}));
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
  // Without a trace the ends come from the view, which starts at -10 to 10.
  EXPECT_EQ(TextOf(GetDlgItem(dialog, integral::kFrom)), FieldNumberText(-10));
  EXPECT_EQ(TextOf(GetDlgItem(dialog, integral::kTo)), FieldNumberText(10));
  // An end may be an expression: "pi" is taken as its value. The integral of sin(x) from 0 to pi
  // is cos(0) - cos(pi) = 2.
  ASSERT_TRUE(TypeEnds(dialog, "0", "pi"));
  ASSERT_TRUE(WaitUntilClosed(dialog));
  EXPECT_TRUE(app().waitForStatusText(kReadout, "\xE2\x88\xAB y1 from 0 to 3.141593 = 2")) << app().statusText(kReadout);
  const Image shaded = Picture(0, 0, kPi);
  EXPECT_TRUE(app().graphShows(shaded));
  EXPECT_TRUE(SaveImage(app().frameImage(), ScreenshotPath("integral.bmp")));

  ScratchFolder folder;
  ASSERT_TRUE(folder.created());
  ASSERT_TRUE(ExportGraphAs(app(), folder / "integral.bmp"));
  const auto bytes = ReadFileBytes(folder / "integral.bmp");
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(SameImage(PixelsOf24BitBitmap(*bytes), shaded));
  // And so does the copied one.
  ASSERT_TRUE(ClearClipboard());
  app().menu(menu::kCopyGraph);
  // The clipboard was emptied before the command, so a picture found now is not one left by an
  // earlier copy.
  ASSERT_TRUE(WaitUntil([] { return ClipboardHas(CF_DIB); })) << "no CF_DIB on the clipboard";
  const auto copied = ClipboardBytes(CF_DIB);
  ASSERT_TRUE(copied);
  EXPECT_TRUE(SameImage(PixelsOfPacked24BitBitmap(*copied), shaded));

  // The area follows a zoom.
  app().menu(menu::kZoomOut);
  // Picture() draws the start view only, so the zoomed one needs a core of its own with the same
  // curves and area.
  CoreView zoomed(app().graphSize());
  for (std::size_t slot = 0; slot < kCurves.size(); ++slot) zoomed.graph().equationTexts[slot] = kCurves[slot];
  zoomed.graph().integralArea = IntegralArea{0, kCurves[0], 0, kPi};
  zoomed.graph().ZoomOut();
  EXPECT_TRUE(app().graphShows(zoomed.render()));

  app().menu(menu::kClearIntegral);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
  // The area was cleared while zoomed out; back in the start view the picture must equal the one
  // that never had an area.
  app().menu(menu::kResetView);
  EXPECT_TRUE(app().graphShows(Picture()));
}

TEST_F(Integral, TraceChoosesTheCurveAndFromAndAFieldThatIsNoNumberIsRefused) {
  app().menu(menu::kTrace);
  ASSERT_TRUE(WaitUntil([] { return app().menuChecked(menu::kTrace); }));
  TraceCursor cursor;
  CoreView core(app().graphSize());
  for (std::size_t slot = 0; slot < kCurves.size(); ++slot) core.graph().equationTexts[slot] = kCurves[slot];
  // The core's cursor takes the same steps as the program's, Shift+Right as FarRight and Down as
  // NextCurve, so its curve and position are what the dialog must be filled with.
  ASSERT_TRUE(cursor.Start(core.graph()));
  ASSERT_TRUE(app().pressKey(VK_RIGHT, {VK_SHIFT}));
  cursor.Move(core.graph(), TraceStep::FarRight);
  ASSERT_TRUE(app().pressKey(VK_DOWN));
  cursor.Move(core.graph(), TraceStep::NextCurve);
  // Waiting for this readout makes sure that both keys have been handled before the dialog takes
  // its values from the trace.
  ASSERT_TRUE(app().waitForStatusText(kReadout, cursor.Readout(core.graph())));

  HWND dialog = OpenDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(SendMessageA(GetDlgItem(dialog, integral::kCurve), CB_GETCURSEL, 0, 0), cursor.curve());
  EXPECT_EQ(TextOf(GetDlgItem(dialog, integral::kFrom)), FieldNumberText(cursor.position()));

  // Only From is bad, so the box and the focus afterwards must both concern that field.
  ASSERT_TRUE(TypeEnds(dialog, "abc", "1"));
  const auto box = app().waitForMessageBox("Error");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text(), "Invalid range");
  ASSERT_TRUE(box->pressOk());
  EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays for the field to be mended";
  EXPECT_TRUE(WaitUntil([&] { return FocusInThreadOf(dialog) == GetDlgItem(dialog, integral::kFrom); }));
  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilClosed(dialog));
  // The trace and the integral share this part of the status bar: an integral computed after all
  // would have replaced the trace's readout.
  EXPECT_EQ(app().statusText(kReadout), cursor.Readout(core.graph())) << "a cancelled dialog computes nothing";
  app().menu(menu::kTrace);
}

TEST_F(Integral, TheAreaGoesWithItsEquationOrTheModeAndADivergentOneShowsNone) {
  // Fills the dialog by messages instead of keys, so it need not be in front. False when no dialog
  // opens, or when it stays open as it does after a refused number.
  const auto integrate = [](int curve, const std::string& from, const std::string& to) {
    HWND dialog = OpenDialog();
    if (!dialog) return false;
    SendMessageA(GetDlgItem(dialog, integral::kCurve), CB_SETCURSEL, curve, 0);
    SetTextOf(GetDlgItem(dialog, integral::kFrom), from);
    SetTextOf(GetDlgItem(dialog, integral::kTo), to);
    PressButton(dialog, IDOK);
    return WaitUntilClosed(dialog);
  };
  ASSERT_TRUE(integrate(1, "-4", "2"));
  // The integral of x/4 is x^2/8, so from -4 to 2 it is 0.5 - 2 = -1.5. Negative parts count as
  // negative.
  EXPECT_TRUE(app().waitForStatusText(kReadout, "\xE2\x88\xAB y2 from -4 to 2 = -1.5"));
  EXPECT_TRUE(app().graphShows(Picture(1, -4, 2)));
  // Plotting again with the same equations keeps it; a new text in its slot takes it away.
  app().menu(menu::kPlot);
  EXPECT_TRUE(app().graphShows(Picture(1, -4, 2)));
  // Just the second equation changes, the one the area belongs to; sin(x) stays as it was.
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)", "x/2"}));
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));

  ASSERT_TRUE(PlotFromStartView(app(), {"1/x"}));
  // 1/x has its pole at 0, inside the range. The two sides would cancel to 0 by symmetry, but each
  // diverges alone, and the readout must say so.
  ASSERT_TRUE(integrate(0, "-1", "1"));
  EXPECT_TRUE(app().waitForStatusText(kReadout, "\xE2\x88\xAB y1 from -1 to 1 = does not converge"));

  ASSERT_TRUE(PlotFromStartView(app(), kCurves));
  ASSERT_TRUE(integrate(0, "0", "1"));
  // 1 - cos(1) = 0.4596977. An area has to be there first, or the empty readout after the change
  // of mode would prove nothing.
  ASSERT_TRUE(app().waitForStatusText(kReadout, "\xE2\x88\xAB y1 from 0 to 1 = 0.4596977"));
  ASSERT_TRUE(ChooseMode(app(), menu::kPolar));
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
  // In a curve mode there is nothing to integrate.
  app().menu(menu::kIntegral);
  const auto box = app().waitForMessageBox("Integral");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text(), "An integral needs a plotted rectangular equation.");
  ASSERT_TRUE(box->pressOk());
}

}  // namespace
}  // namespace corvane::e2e
