// Variables shared with the console and the Variables window: a console variable plots, a change
// replots the curves that read it, the window's rows take typed values, their sliders move by keys
// and by the mouse with the picture following, Play sweeps, and all of it is kept between runs.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/console_window.h"
#include "e2e/stored_preferences.h"
#include "engine/builtins.h"
#include "graph/readout_text.h"
#include "graph/shared_variables.h"
#include "graph/variable_rows.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/paths.h"
#include "harness/preferences.h"
#include "harness/remote_buffer.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "settings/kept_view.h"

namespace corvane::e2e {
namespace {

// The console's variables as the core sees them, for the pictures the program must show.
struct CoreConsole {
  CoreConsole() { registerBuiltins(context); }
  EvalContext context;
  SharedVariables variables{context};
};

RegistryValue AsValue(const StoredData& data) {
  return {data.type == StoredType::Text ? DWORD(REG_SZ) : DWORD(REG_BINARY), data.bytes};
}

int RowControl(int row, int part) { return variables::kFirstRowId + variables::kRowIdStep * row + part; }

class VariablesRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(app_->failure(), "");
    console_ = std::make_unique<ConsoleWindow>(*app_);
    ASSERT_EQ(console_->failure(), "");
    window_ = FindTopLevelWindow(app_->processId(), kDialogClass, "Variables");
    ASSERT_TRUE(window_) << "no Variables window";
  }

  // The program's graph shows the core's picture of these equations with the core's variables.
  testing::AssertionResult GraphShows(const std::vector<std::string>& equations) {
    CoreView core(app_->graphSize());
    core.graph().sharedVariables = &core_.variables;
    for (std::size_t slot = 0; slot < equations.size(); ++slot) core.graph().equationTexts[slot] = equations[slot];
    return app_->graphShows(core.render());
  }

  // The console defines the variable, the equations are plotted, and the window shows its row.
  bool StartWith(const std::string& name, double value, const std::vector<std::string>& equations) {
    if (!ShowConsole() || !console_->enterWithKey(name + "=" + ShortestText(value))) return false;
    core_.variables.set(name, value);
    return PlotFromStartView(*app_, equations) && ShowWindow(true) &&
           WaitUntil([&] { return RowText(0, variables::kName) == name; });
  }

  // Real keys: a click into the field, its text replaced, Enter.
  bool TypeInto(HWND field, const std::string& text) {
    if (!BringToFront(window_)) return false;
    const RECT area = ClientOnScreen(field);
    ClickAt({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    if (!WaitUntil([&] { return FocusInThreadOf(window_) == field; })) return false;
    PressKey(VK_END);
    PressKey(VK_HOME, {VK_SHIFT});
    if (!TypeText(text)) return false;
    PressKey(VK_RETURN);
    return WaitUntilHandled();
  }

  bool ClickButton(HWND button) {
    if (!BringToFront(window_)) return false;
    const RECT area = ClientOnScreen(button);
    ClickAt({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    return WaitUntilHandled();
  }

  bool WaitUntilHandled() const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &result) != 0;
  }

  bool ShowConsole() {
    if (!console_->visible() && !app_->pressKey('I', {VK_CONTROL})) return false;
    return console_->waitVisible(true);
  }

  bool ShowWindow(bool shown) {
    if ((IsWindowVisible(window_) != FALSE) != shown) app_->menu(menu::kVariables);
    return WaitUntil([&] { return (IsWindowVisible(window_) != FALSE) == shown; });
  }

  HWND Row(int row, int part) const { return GetDlgItem(window_, RowControl(row, part)); }
  std::string RowText(int row, int part) const { return TextOf(Row(row, part)); }
  bool RowShows(int row, const std::string& name, const std::string& value) const {
    return WaitUntil([&] { return RowText(row, variables::kName) == name && RowText(row, variables::kValue) == value; });
  }

  std::unique_ptr<CorvaneApp> app_ = std::make_unique<CorvaneApp>();
  std::unique_ptr<ConsoleWindow> console_;
  HWND window_ = nullptr;
  CoreConsole core_;
};

TEST_F(VariablesRun, AConsoleVariablePlotsAndAChangeReplotsWhatReadsIt) {
  ASSERT_TRUE(ShowConsole());
  ASSERT_TRUE(console_->enterWithKey("a=2"));
  core_.variables.set("a", 2);
  ASSERT_TRUE(PlotFromStartView(*app_, {"a*sin(x)", "x/4"}));
  EXPECT_TRUE(GraphShows({"a*sin(x)", "x/4"}));

  const auto changed = app_->traceOf([&] { ASSERT_TRUE(console_->enterWithKey("a=3")); });
  EXPECT_EQ(Count(changed, "Replot"), 1);
  core_.variables.set("a", 3);
  EXPECT_TRUE(GraphShows({"a*sin(x)", "x/4"}));
  // No curve reads b, and x is always the plot's own.
  for (const char* line : {"b=1", "x=5"}) {
    const auto quiet = app_->settledTraceOf([&] { ASSERT_TRUE(console_->enterWithKey(line)); });
    EXPECT_EQ(Count(quiet, "Replot"), 0) << line;
  }
  EXPECT_TRUE(GraphShows({"a*sin(x)", "x/4"}));

  // A name defined nowhere still stops the plot.
  ASSERT_TRUE(EnterEquations(*app_, {"a*sin(x)", "k*x"}));
  app_->menu(menu::kPlot);
  const std::optional<MessageBoxWindow> box = app_->waitForMessageBox("Error in expression");
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text(), "Unable to evaluate the expression k*x");
  EXPECT_TRUE(box->pressOk());

  // The window lists the console's variables and the name that stopped the plot.
  ASSERT_TRUE(ShowWindow(true));
  EXPECT_TRUE(RowShows(0, "a", "3"));
  EXPECT_TRUE(RowShows(1, "b", "1"));
  EXPECT_TRUE(RowShows(2, "k", "not defined"));
  EXPECT_TRUE(RowShows(3, "x", "5"));
  EXPECT_FALSE(IsWindowEnabled(Row(2, variables::kSlider)));
  RECT frame{}, beside{};
  GetWindowRect(app_->frame(), &frame);
  GetWindowRect(window_, &beside);
  EXPECT_EQ(beside.left, frame.right) << Describe(beside) << " beside " << Describe(frame);

  // A value typed for k plots the equations it stopped.
  ASSERT_TRUE(TypeInto(Row(2, variables::kValue), "0.5"));
  core_.variables.set("k", 0.5);
  EXPECT_TRUE(GraphShows({"a*sin(x)", "k*x"}));
  EXPECT_TRUE(RowShows(2, "k", "0.5"));
  EXPECT_TRUE(IsWindowEnabled(Row(2, variables::kSlider)));
  ParkCursor();
  RECT both{};
  UnionRect(&both, &frame, &beside);
  const std::string path = ScreenshotPath("variables-window.bmp");
  EXPECT_TRUE(SaveImage(CaptureScreen(both), path)) << path;
}

TEST_F(VariablesRun, SlidersMoveTheValueByKeysAndByTheMouseWithThePictureFollowing) {
  ASSERT_TRUE(StartWith("a", 2, {"a*sin(x)"}));
  HWND slider = Row(0, variables::kSlider);
  const RECT thumb = TrackbarThumbRect(slider);
  POINT onThumb{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
  ClientToScreen(slider, &onThumb);
  ASSERT_TRUE(BringToFront(window_));
  ClickAt(onThumb);  // takes the keys without moving
  ASSERT_TRUE(WaitUntil([&] { return FocusInThreadOf(window_) == slider; }));

  const auto right = app_->traceOf([] { PressKey(VK_RIGHT); });
  EXPECT_EQ(Count(right, "Replot"), 1);
  EXPECT_TRUE(RowShows(0, "a", "2.1"));
  core_.variables.set("a", 2.1);
  EXPECT_TRUE(GraphShows({"a*sin(x)"}));
  PressKey(VK_PRIOR);  // a page: a tenth of the range back
  EXPECT_TRUE(RowShows(0, "a", "0.1"));
  // The console sees what the slider set.
  ASSERT_TRUE(ShowConsole());
  ASSERT_TRUE(console_->enterWithKey("a*10"));
  EXPECT_TRUE(console_->shows({{"a*10", "  1.000000"}, {"a=2", "  2.000000"}}));

  // Dragged by the mouse, the picture follows before the button is let go.
  const RECT moved = TrackbarThumbRect(slider);
  POINT from{(moved.left + moved.right) / 2, (moved.top + moved.bottom) / 2};
  ClientToScreen(slider, &from);
  ASSERT_TRUE(BringToFront(window_));
  PressLeftButtonAt(from);
  MovePointerTo({from.x + 40, from.y});
  std::string during;
  EXPECT_TRUE(WaitUntil([&] { return (during = RowText(0, variables::kValue)) != "0.1"; })) << "the drag set nothing";
  core_.variables.set("a", std::stod(during));
  EXPECT_TRUE(GraphShows({"a*sin(x)"})) << "with a = " << during << ", the button still down";
  ReleaseLeftButton();
  ParkCursor();
}

TEST_F(VariablesRun, PlaySweepsTheValueUntilPressedAgain) {
  ASSERT_TRUE(StartWith("a", 2, {"a*sin(x)"}));
  HWND play = Row(0, variables::kPlay);
  const std::size_t from = app_->trace().size();
  ASSERT_TRUE(ClickButton(play));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(play) == "Stop"; }));
  // Replots follow one another, each with a new value.
  EXPECT_TRUE(WaitUntil([&] { return Count(app_->trace().lines(from), "Replot") >= 5; }));
  EXPECT_NE(RowText(0, variables::kValue), "2");
  ASSERT_TRUE(ClickButton(play));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(play) == "Play"; }));
  app_->settledTraceOf([] {});
  const std::string stopped = RowText(0, variables::kValue);
  EXPECT_EQ(Count(app_->settledTraceOf([] { Sleep(200); }), "Replot"), 0) << "still playing";
  EXPECT_EQ(RowText(0, variables::kValue), stopped);
  core_.variables.set("a", std::stod(stopped));
  EXPECT_TRUE(GraphShows({"a*sin(x)"}));
}

TEST_F(VariablesRun, MinAndMaxBoundTheSliderAndAValueBeyondWidensThem) {
  ASSERT_TRUE(StartWith("a", 2, {"a*sin(x)"}));
  ASSERT_TRUE(TypeInto(Row(0, variables::kMax), "5"));
  EXPECT_TRUE(WaitUntil([&] { return RowText(0, variables::kMax) == "5"; }));
  // Min above the value brings the value up to it; the picture follows.
  ASSERT_TRUE(TypeInto(Row(0, variables::kMin), "3"));
  EXPECT_TRUE(RowShows(0, "a", "3"));
  core_.variables.set("a", 3);
  EXPECT_TRUE(GraphShows({"a*sin(x)"}));
  // No number, or no range: the field shows what it had.
  for (const char* bad : {"abc", "7"}) {
    ASSERT_TRUE(TypeInto(Row(0, variables::kMin), bad));
    EXPECT_TRUE(WaitUntil([&] { return RowText(0, variables::kMin) == "3"; })) << bad;
  }
  // A value from the console beyond Max widens the range to hold it. Typed key by key: a line
  // put into the input right after the beeps above was taken under load without being entered.
  ASSERT_TRUE(ShowConsole());
  ASSERT_TRUE(console_->typeInput("a=25"));
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(console_->input()).empty(); })) << "the line was not entered";
  EXPECT_TRUE(RowShows(0, "a", "25"));
  EXPECT_TRUE(WaitUntil([&] { return RowText(0, variables::kMax) == "25" && RowText(0, variables::kMin) == "3"; }));
}

// More rows than the window's height: its scroll bar brings the last ones into view.
TEST_F(VariablesRun, ManyRowsScroll) {
  constexpr int kRows = 40;
  app_.reset();
  std::string error;
  ASSERT_TRUE(ClearStoredPreferences(error)) << error;
  ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, "Variable_Count", StoredNumber(kRows)));
  for (int n = 1; n <= kRows; ++n) {
    const std::string name = std::string("v") + char('a' + (n - 1) / 26) + char('a' + (n - 1) % 26);
    const std::string prefix = "Variable_" + std::to_string(n);
    ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, prefix + "_Name", AsValue(StoredText(name))));
    ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, prefix + "_Value", AsValue(StoredDouble(n))));
  }
  app_ = std::make_unique<CorvaneApp>(StoredPreferences::Kept);
  ASSERT_EQ(app_->failure(), "");
  window_ = FindTopLevelWindow(app_->processId(), kDialogClass, "Variables");
  ASSERT_TRUE(ShowWindow(true));
  ASSERT_TRUE(RowShows(kRows - 1, "vbn", "40"));
  RECT client{};
  GetClientRect(window_, &client);
  const auto lastRowTop = [&] { return RectIn(Row(kRows - 1, variables::kValue), window_).top; };
  ASSERT_GT(lastRowTop(), client.bottom) << "all rows fit: nothing to scroll";
  SendMessageA(window_, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_TRUE(WaitUntil([&] { return lastRowTop() < client.bottom && lastRowTop() > 0; })) << lastRowTop();
  EXPECT_LT(RectIn(Row(0, variables::kValue), window_).top, 0) << "the first rows went up";
  SendMessageA(window_, WM_VSCROLL, SB_TOP, 0);
  EXPECT_TRUE(WaitUntil([&] { return RectIn(Row(0, variables::kValue), window_).top > 0; }));
}

TEST_F(VariablesRun, ValuesAndRangesAreKeptBetweenRuns) {
  ASSERT_TRUE(StartWith("a", 2, {"a*sin(x)"}));
  ASSERT_TRUE(TypeInto(Row(0, variables::kMax), "4"));
  ASSERT_TRUE(TypeInto(Row(0, variables::kValue), "3.5"));
  EXPECT_TRUE(RowShows(0, "a", "3.5"));
  console_.reset();
  app_.reset();  // closed as a user closes it
  app_ = std::make_unique<CorvaneApp>(StoredPreferences::Kept);
  ASSERT_EQ(app_->failure(), "");
  window_ = FindTopLevelWindow(app_->processId(), kDialogClass, "Variables");
  console_ = std::make_unique<ConsoleWindow>(*app_);
  core_.variables.set("a", 3.5);
  EXPECT_TRUE(GraphShows({"a*sin(x)"})) << "the kept equation plots with the kept value";
  ASSERT_TRUE(ShowWindow(true));
  EXPECT_TRUE(RowShows(0, "a", "3.5"));
  EXPECT_EQ(RowText(0, variables::kMin), "-10");
  EXPECT_EQ(RowText(0, variables::kMax), "4");
  ASSERT_TRUE(ShowWindow(false));  // it may lie over the console
  ASSERT_TRUE(ShowConsole());
  ASSERT_TRUE(console_->enterWithKey("a"));
  EXPECT_TRUE(console_->shows({{"a", "  3.500000"}}));
}

}  // namespace
}  // namespace corvane::e2e
