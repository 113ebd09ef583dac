// The language as a user meets it in the program: the new forms typed and plotted (and exported)
// as their old forms draw, Degrees and Significant digits chosen in Options, shown by the status
// bar and the Immediate window, kept across a restart; polar t turning in degrees.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap_reading.h"
#include "console_window.h"
#include "file_dialog_steps.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/preferences.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "options_dialog.h"
#include "owned_dialog.h"
#include "scratch_folder.h"
#include "stored_preferences.h"

namespace corvane::e2e {
namespace {

// Index of the status bar part that reads RAD or DEG.
constexpr int kAngleUnitPart = 2;
using options::kDegrees;
using options::kRadians;
using options::kSignificantDigits;
using options::kSixDecimals;

// What the screen shows of a window, kept among the run's screenshots.
void KeepScreenshot(HWND window, const std::string& name) {
  RECT area{};
  GetWindowRect(window, &area);
  EXPECT_TRUE(SaveImage(CaptureScreen(area), ScreenshotPath(name))) << name;
}

// Asks the button itself, so the answer is what the dialog shows at that moment, whether or not OK
// has been pressed.
bool Checked(const OptionsDialog& dialog, int id) {
  return SendMessageA(dialog.item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

class Language : public WithoutStoredPreferences {};

TEST_F(Language, NewFormsTypedPlotAndExportAsTheirOldFormsDraw) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(PlotFromStartView(app));
  ASSERT_TRUE(TypeEquations(app, {"2x", "ln(x)", "if(x>0, sqrt(x))", "x^-1", "(x+1)(x-1)/4"}));
  // One Enter plots all five equations together, hence exactly one Plot in the trace.
  const auto lines = app.traceOf([&] { app.pressKey(VK_RETURN); });
  EXPECT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(app.openMessageBoxes().size(), 0u) << "an equation was refused";

  // The old forms stand in the same slots as the new ones, 2x against 2*x and x^-1 against
  // x^(0-1). The test's own core draws them, and that one picture is the measure for both the
  // screen and the exported file.
  CoreView old(app.graphSize());
  old.graph().equationTexts = {"2*x", "log(x)", "if(x>0,sqrt(x))", "x^(0-1)", "(x+1)*(x-1)/4"};
  const Image expected = old.render();
  EXPECT_TRUE(app.graphShows(expected));

  ScratchFolder folder;
  ASSERT_TRUE(folder.created());
  ASSERT_TRUE(ExportGraphAs(app, folder / "new-forms.bmp"));
  const std::optional<std::string> bytes = ReadFileBytes(folder / "new-forms.bmp");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(SameImage(PixelsOf24BitBitmap(*bytes), expected));
}

TEST_F(Language, DegreesAndDigitsChosenInOptionsReachTheConsoleAndSurviveARestart) {
  {
    // This first run sits in its own block so that it is over before the registry is read and the
    // second run starts.
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    EXPECT_TRUE(app.waitForStatusText(kAngleUnitPart, "RAD"));
    ConsoleWindow console(app);
    ASSERT_EQ(console.failure(), "");
    ASSERT_TRUE(app.pressKey('I', {VK_CONTROL}));
    ASSERT_TRUE(console.waitVisible(true));
    ASSERT_TRUE(console.place(60, 60, 480, 420));
    ASSERT_TRUE(console.typeInput("sin(90)"));
    PressKey(VK_RETURN);
    // The sine of 90 radians is 0.89399666..., which six decimals round to 0.893997.
    EXPECT_TRUE(console.shows({{"sin(90)", "  0.893997"}}));

    // Degrees alone: the lines from now on take degrees, in six decimals as before.
    {
      app.menu(menu::kOptions);
      OptionsDialog dialog(app);
      ASSERT_TRUE(dialog.found());
      EXPECT_TRUE(Checked(dialog, kRadians) && Checked(dialog, kSixDecimals)) << "not the defaults";
      ASSERT_TRUE(dialog.click(kDegrees));
      ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, kDegrees); }));
      ASSERT_TRUE(dialog.ok());
    }
    EXPECT_TRUE(app.waitForStatusText(kAngleUnitPart, "DEG"));
    KeepScreenshot(app.statusBar(), "status-bar-degrees.bmp");
    ASSERT_TRUE(console.typeInput("sin(90)"));
    PressKey(VK_RETURN);
    // The newest line comes first. The older sin(90) keeps its radian result, because a change of
    // unit applies to later input and does not calculate earlier lines again.
    EXPECT_TRUE(console.shows({{"sin(90)", "  1.000000"}, {"sin(90)", "  0.893997"}}));

    // Significant digits: every result is written anew.
    app.menu(menu::kOptions);
    OptionsDialog dialog(app);
    ASSERT_TRUE(dialog.found());
    ASSERT_TRUE(dialog.click(kSignificantDigits));
    // Degrees was chosen the last time the dialog was open, so finding it still marked shows that
    // the reopened dialog starts from the current settings.
    ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, kDegrees) && Checked(dialog, kSignificantDigits); }));
    // Lets the program finish its pending work, so the screenshot does not catch the dialog half
    // drawn.
    ASSERT_TRUE(WaitUntilProgramIdle(app));
    KeepScreenshot(dialog.handle(), "options-degrees-digits.bmp");
    ASSERT_TRUE(dialog.ok());
    ASSERT_TRUE(console.typeInput("0.1+0.2"));
    PressKey(VK_RETURN);
    // Unlike the unit, the format reaches earlier lines too. They are written from the full value:
    // 0.893996663600558 has 15 digits, more than the 0.893997 shown before could give back. At
    // that precision 0.1+0.2 reads 0.3, though the double nearest the sum is slightly larger.
    EXPECT_TRUE(console.shows({{"0.1+0.2", "  0.3"}, {"sin(90)", "  1"}, {"sin(90)", "  0.893996663600558"}}));

    // Leaves through the menu and waits for the process to end, so that the registry checks below
    // see what a normal exit leaves behind.
    app.menu(menu::kExit);
    ASSERT_TRUE(app.waitForExit().has_value());
  }
  // Both settings were moved off their defaults above, and 1 is the number each is stored as.
  EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Angle_Unit", 1));
  EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Result_Format", 1));

  // Kept makes this run start from the preferences the first one left.
  CorvaneApp again(StoredPreferences::Kept);
  ASSERT_EQ(again.failure(), "");
  EXPECT_TRUE(again.waitForStatusText(kAngleUnitPart, "DEG"));
  ConsoleWindow console(again);
  ASSERT_EQ(console.failure(), "");
  ASSERT_TRUE(console.waitVisible(true)) << "shown at exit, so shown at start";
  ASSERT_TRUE(console.typeInput("arcsin(1)"));
  PressKey(VK_RETURN);
  // One line proves both settings: degrees give 90 rather than 1.570796, and significant digits
  // drop the zeros after the point.
  EXPECT_TRUE(console.shows({{"arcsin(1)", "  90"}}));

  // Options shows what was kept; going back to the defaults brings radians and six decimals.
  again.menu(menu::kOptions);
  OptionsDialog dialog(again);
  ASSERT_TRUE(dialog.found());
  EXPECT_TRUE(Checked(dialog, kDegrees) && Checked(dialog, kSignificantDigits));
  ASSERT_TRUE(dialog.click(options::kDefaults));
  // The Defaults button changes the marks in the dialog; the status bar is checked after OK.
  EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, kRadians) && Checked(dialog, kSixDecimals); }));
  ASSERT_TRUE(dialog.ok());
  EXPECT_TRUE(again.waitForStatusText(kAngleUnitPart, "RAD"));
  ASSERT_TRUE(BringToFront(console.window()));
  // Back in radians the result is still 90, now with six decimals: the line was formatted again,
  // not calculated again.
  EXPECT_TRUE(console.shows({{"arcsin(1)", "  90.000000"}}));
}

TEST_F(Language, StoredNumbersTheProgramNeverWritesReadAsTheDefaults) {
  // 7 is planted under both names before the program starts, and Kept lets the program meet it.
  // The status bar and the Options dialog must then both fall back to radians and six decimals.
  for (const char* name : {"Angle_Unit", "Result_Format"})
    ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, name, StoredNumber(7))) << name;
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.waitForStatusText(kAngleUnitPart, "RAD"));
  app.menu(menu::kOptions);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  EXPECT_TRUE(Checked(dialog, kRadians) && Checked(dialog, kSixDecimals));
  ASSERT_TRUE(dialog.cancel());
}

TEST_F(Language, APolarCurveInDegreesTurnsOnceFromZeroTo360) {
  // 1 is the stored number for degrees, so the program starts in that unit without a visit to
  // Options.
  ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, "Angle_Unit", StoredNumber(1)));
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(ChooseMode(app, menu::kPolar));
  // With r fixed at 1, t from 0 to 360 degrees gives one full circle, and the ranges from -2 to 2
  // keep it wholly in view.
  ASSERT_TRUE(app.setText(field::kTStart, "0") && app.setText(field::kTStop, "360"));
  for (int id : {field::kXMin, field::kYMin}) ASSERT_TRUE(app.setText(id, "-2"));
  for (int id : {field::kXMax, field::kYMax}) ASSERT_TRUE(app.setText(id, "2"));
  ASSERT_TRUE(TypeEquations(app, {"1"}));
  app.pressKey(VK_RETURN);

  // The core gets the same mode, unit, ranges and t limits as the program; a difference in one of
  // them could make the pictures differ for reasons other than the drawing.
  CoreView core(app.graphSize());
  Graph& graph = core.graph();
  graph.options.graphMode = GraphMode::Polar;
  graph.options.angleUnit = AngleUnit::Degrees;
  ASSERT_TRUE(graph.SetRange(-2, 2, -2, 2, false) && graph.SetStep(0, 360, false));
  graph.equationTexts[0] = "1";
  const Image circle = core.render();
  EXPECT_TRUE(app.graphShows(circle));
  // The unit circle's right, top, left and bottom points are on it: one whole turn.
  const auto onCurve = [&](double x, double y) {
    // A point on the circle may round to a neighbouring pixel, so the 3 by 3 block around it is
    // searched for the first equation's colour.
    const int column = graph.XToColumn(x), row = graph.YToRow(y);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (circle.at(column + dx, row + dy) == graph.options.graphColors[0]) return true;
    return false;
  };
  // These points lie at 0, 90, 180 and 270 degrees, so a curve that stopped after half a turn
  // would miss the bottom one. They are looked up in the core's picture, which the screen has just
  // been compared with.
  EXPECT_TRUE(onCurve(1, 0) && onCurve(0, 1) && onCurve(-1, 0) && onCurve(0, -1));
}

}  // namespace
}  // namespace corvane::e2e
