// The keyboard focus comes back to the panel field that had it, after every box and dialog the
// frame owns and after the console is hidden: what is typed next lands there, and Enter plots.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/console_window.h"
#include "e2e/options_dialog.h"
#include "e2e/owned_dialog.h"
#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"

namespace corvane::e2e {
namespace {

constexpr int kHelpText = 1069, kWebButton = 1034, kFileNameEdit = 1152;

// Opens something that takes the focus away from the panel and closes it again, the way a user
// would; the focused field is field.
using Interruption = testing::AssertionResult (*)(const CorvaneApp& app, int field);

testing::AssertionResult PressOkOnBox(const CorvaneApp& app, const char* caption,
                                      const char* text) {
  const auto box = app.waitForMessageBox(caption);
  if (!box) return testing::AssertionFailure() << "no \"" << caption << "\" box";
  if (box->text() != text) return testing::AssertionFailure() << "box says " << box->text();
  if (!box->pressOk()) return testing::AssertionFailure() << "the box stays";
  return testing::AssertionSuccess();
}

testing::AssertionResult CloseOptions(const CorvaneApp& app, bool ok) {
  app.menu(menu::kOptions);
  OptionsDialog dialog(app);
  if (!dialog.found()) return testing::AssertionFailure() << "no Options dialog";
  if (!(ok ? dialog.ok() : dialog.cancel())) return testing::AssertionFailure() << "it stays";
  return testing::AssertionSuccess();
}

testing::AssertionResult OptionsOk(const CorvaneApp& app, int) { return CloseOptions(app, true); }
testing::AssertionResult OptionsCancel(const CorvaneApp& app, int) { return CloseOptions(app, false); }

testing::AssertionResult CloseOwnedDialog(const CorvaneApp& app, int menuItem, int itsControl,
                                          int button) {
  app.menu(menuItem);
  HWND dialog = WaitForOwnedDialog(app, itsControl);
  if (!dialog) return testing::AssertionFailure() << "no dialog";
  PressButton(dialog, button);
  if (!WaitUntilClosed(dialog)) return testing::AssertionFailure() << "it stays";
  return testing::AssertionSuccess();
}

testing::AssertionResult Help(const CorvaneApp& app, int) {
  return CloseOwnedDialog(app, menu::kHelp, kHelpText, IDOK);
}
testing::AssertionResult About(const CorvaneApp& app, int) {
  return CloseOwnedDialog(app, menu::kAbout, kWebButton, IDOK);
}
testing::AssertionResult SaveDialogCancelled(const CorvaneApp& app, int) {
  return CloseOwnedDialog(app, menu::kExport, kFileNameEdit, IDCANCEL);
}

testing::AssertionResult ConsoleShownAndHidden(const CorvaneApp& app, int) {
  const ConsoleWindow console(app);
  if (!console.failure().empty()) return testing::AssertionFailure() << console.failure();
  PressKey('I', {VK_CONTROL});
  if (!console.waitVisible(true)) return testing::AssertionFailure() << "the console stays hidden";
  if (!console.pressCtrlWhileInFront('I') || !console.waitVisible(false))
    return testing::AssertionFailure() << "the console stays shown";
  return testing::AssertionSuccess();
}

// The user switches to another program and back.
testing::AssertionResult AnotherProgram(const CorvaneApp& app, int) {
  HWND other = CreateWindowExA(0, "Static", "another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               900, 600, 200, 120, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!other) return testing::AssertionFailure() << "no window of another program";
  const bool away = BringToFront(other);
  const bool back = BringToFront(app.frame());
  DestroyWindow(other);
  if (!away) return testing::AssertionFailure() << "the other program did not come to the front";
  if (!back) return testing::AssertionFailure() << "the frame did not come back to the front";
  return testing::AssertionSuccess();
}

struct FocusCase {
  const char* name;
  Interruption interrupt;
  std::size_t slot;  // the equation field that has the focus before
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class FocusComesBack : public SharedRunWithParam<FocusCase> {};

TEST_P(FocusComesBack, TypingLandsInTheFieldThatHadTheFocusAndEnterPlots) {
  const FocusCase& c = GetParam();
  const int field = field::kEquations[c.slot];
  ASSERT_TRUE(PlotFromStartView(app()));
  ASSERT_TRUE(app().clickControl(field));

  ASSERT_TRUE(c.interrupt(app(), field));

  // Nothing brings the frame to the front here: closing what took the focus must.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app().frame(); }));
  const auto lines = app().traceOf([&] {
    ASSERT_TRUE(TypeText("x/2"));
    PressKey(VK_RETURN);
  });
  EXPECT_TRUE(app().waitForText(field, "x/2")) << "the field shows \"" << app().text(field) << '"';
  EXPECT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(app().focus(), app().control(field));
  CoreView core(app().graphSize());
  core.graph().equationTexts[c.slot] = "x/2";
  EXPECT_TRUE(app().graphShows(core.render()));
}

INSTANTIATE_TEST_SUITE_P(
    Focus, FocusComesBack,
    testing::Values(FocusCase{"OptionsOk", OptionsOk, 5}, FocusCase{"OptionsCancel", OptionsCancel, 1},
                    FocusCase{"Help", Help, 7}, FocusCase{"About", About, 3},
                    FocusCase{"SaveDialogCancelled", SaveDialogCancelled, 4},
                    FocusCase{"ConsoleHidden", ConsoleShownAndHidden, 6},
                    FocusCase{"AnotherProgram", AnotherProgram, 2}),
    ByName());

// After "Invalid range" or "Unable to evaluate the expression", the field at fault has the focus
// with its text selected, so what the user types next replaces it, and Enter plots.
struct FaultCase {
  const char* name;
  int field;           // typed into; Enter in the first equation field plots
  const char* wrong;
  const char* caption;
  const char* message;
  const char* right;   // typed after the box
  std::size_t slot;    // the equation that then plots x/2, or none past the last slot
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class ErrorPointsAtTheField : public SharedRunWithParam<FaultCase> {};

TEST_P(ErrorPointsAtTheField, TypingReplacesTheFaultyTextAndEnterPlots) {
  const FaultCase& c = GetParam();
  ASSERT_TRUE(PlotFromStartView(app()));
  ASSERT_TRUE(app().setText(field::kEquations[0], c.slot == 0 ? "x/2" : ""));
  ASSERT_TRUE(app().setText(c.field, c.wrong));
  ASSERT_TRUE(app().clickControl(field::kEquations[0]));
  PressKey(VK_RETURN);
  ASSERT_TRUE(PressOkOnBox(app(), c.caption, c.message));

  ASSERT_TRUE(WaitUntil([&] { return app().focus() == app().control(c.field); }))
      << "the focus is on control " << GetDlgCtrlID(app().focus());
  const auto lines = app().traceOf([&] {
    ASSERT_TRUE(TypeText(c.right));
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "Replot"), 1) << testing::PrintToString(lines);
  CoreView core(app().graphSize());
  core.graph().equationTexts[c.slot] = "x/2";
  EXPECT_TRUE(app().graphShows(core.render()));
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ErrorPointsAtTheField,
    testing::Values(FaultCase{"InvertedXRange", field::kXMin, "50", "Error", "Invalid range", "-10", 0},
                    FaultCase{"LettersInYMax", field::kYMax, "ten", "Error", "Invalid range", "10", 0},
                    FaultCase{"UnfinishedEquation", field::kEquations[3], "sin(", "Error in expression",
                              "Unable to evaluate the expression sin(", "x/2", 3}),
    ByName());

}  // namespace
}  // namespace corvane::e2e
