// The Key Points window: Ctrl+K, the list of the core's key points refreshed on every replot, a
// double-click that starts the trace at a row, Ctrl+C, and the one row of the curve modes.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/key_point_rows.h"
#include "graph/trace_cursor.h"
#include "e2e/owned_dialog.h"
#include "harness/clipboard.h"
#include "harness/core_view.h"
#include "harness/dialog_font.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/remote_buffer.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kReadout = 1;
const std::vector<std::string> kCurves{"sin(x)*5", "x/2"};
constexpr SIZE kFrame{820, 700};

using Rows = std::vector<std::vector<std::string>>;

Rows CoreRows(const Graph& graph) {
  Rows rows;
  for (const KeyPointRow& row : KeyPointRows(graph, FindKeyPoints(graph)))
    rows.push_back({row.cells.begin(), row.cells.end()});
  return rows;
}

class KeyPoints : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    // Room right of the frame on the 1280-pixel screen for the window beside it.
    ASSERT_TRUE(app().placeFrame({0, 0, kFrame.cx, kFrame.cy}));
    ASSERT_TRUE(ChooseMode(app(), menu::kRectangular));
    ASSERT_TRUE(PlotFromStartView(app(), kCurves));
    core_ = std::make_unique<CoreView>(app().graphSize());
    for (std::size_t slot = 0; slot < kCurves.size(); ++slot) core_->graph().equationTexts[slot] = kCurves[slot];
    window_ = FindTopLevelWindow(app().processId(), "KeyPoints", "Key Points");
    ASSERT_TRUE(window_) << "no Key Points window";
    list_ = FindWindowExA(window_, nullptr, "SysListView32", nullptr);
    ASSERT_TRUE(list_) << "no list view in the Key Points window";
  }

  static bool Shown(HWND window) { return IsWindowVisible(window) != FALSE; }

  bool BecomesShown(bool shown) {
    if (Shown(window_) != shown) app().menu(menu::kKeyPoints);
    return WaitUntil([&] { return Shown(window_) == shown; });
  }

  testing::AssertionResult ListsTheCoresRows(const Graph& graph) {
    const Rows expected = CoreRows(graph);
    Rows shown;
    if (WaitUntil([&] { return (shown = ListViewRows(list_, 4)) == expected; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << shown.size() << " rows shown, " << expected.size() << " from the core; first shown: "
                                       << (shown.empty() ? "none" : testing::PrintToString(shown[0]));
  }

  // The core's first point of that kind; row_ becomes its row.
  std::optional<KeyPoint> FirstOfKind(const std::string& kind) {
    const std::vector<KeyPointRow> rows = KeyPointRows(core_->graph(), FindKeyPoints(core_->graph()));
    for (row_ = 0; row_ < static_cast<int>(rows.size()); ++row_)
      if (rows[row_].cells[1] == kind) return rows[row_].point;
    return std::nullopt;
  }

  // Where a click on the row lands, on the screen.
  POINT RowOnScreen(int row) const {
    const RECT rect = ListViewRowRect(list_, row);
    POINT at{rect.left + 20, (rect.top + rect.bottom) / 2};
    ClientToScreen(list_, &at);
    return at;
  }

  // The status bar reads what the core's trace cursor reads at the point.
  bool ReadsTraceAt(const KeyPoint& point) const {
    TraceCursor cursor;
    return cursor.StartOn(core_->graph(), point.curve, point.x, point.xLow, point.xHigh) &&
           app().waitForStatusText(kReadout, cursor.Readout(core_->graph()));
  }

  std::unique_ptr<CoreView> core_;
  HWND window_ = nullptr;
  HWND list_ = nullptr;
  int row_ = 0;
};

TEST_F(KeyPoints, CtrlKShowsTheCoresListBesideTheFrameAndAZoomRefreshesIt) {
  ASSERT_TRUE(BecomesShown(false));
  ASSERT_TRUE(app().pressKey('K', {VK_CONTROL}));
  ASSERT_TRUE(WaitUntil([&] { return Shown(window_); })) << "Ctrl+K did not show it";
  EXPECT_TRUE(WaitUntil([] { return app().menuChecked(menu::kKeyPoints); }));
  EXPECT_EQ(TextOf(window_), "Key Points");
  RECT frame{}, beside{};
  GetWindowRect(app().frame(), &frame);
  GetWindowRect(window_, &beside);
  EXPECT_EQ(beside.left, frame.right) << Describe(beside) << " beside " << Describe(frame);
  EXPECT_EQ(beside.top, frame.top);
  EXPECT_EQ(Height(beside), Height(frame));
  ASSERT_TRUE(ListsTheCoresRows(core_->graph()));
  // sin(x)*5 has its 7 roots in view: the list has them.
  const Rows rows = ListViewRows(list_, 4);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r[0] == "y1" && r[1] == "root"; }), 7);

  app().menu(menu::kZoomIn);
  core_->graph().ZoomIn();
  EXPECT_TRUE(ListsTheCoresRows(core_->graph()));

  ASSERT_TRUE(app().pressKey('K', {VK_CONTROL}));
  EXPECT_TRUE(WaitUntil([&] { return !Shown(window_); }));
  EXPECT_TRUE(WaitUntil([] { return !app().menuChecked(menu::kKeyPoints); }));
}

TEST_F(KeyPoints, ADoubleClickOnARowStartsTheTraceThere) {
  ASSERT_TRUE(BecomesShown(true));
  ASSERT_TRUE(ListsTheCoresRows(core_->graph()));
  const std::optional<KeyPoint> chosen = FirstOfKind("maximum");
  ASSERT_TRUE(chosen);
  ASSERT_TRUE(BringToFront(window_));
  DoubleClickAt(RowOnScreen(row_));

  EXPECT_TRUE(ReadsTraceAt(*chosen)) << app().statusText(kReadout);
  // The grid, the trace and the Key Points window together, as a person sees them.
  ASSERT_TRUE(Count(app().traceOf([] { app().menu(menu::kGrid); }), "Replot") == 1);
  ASSERT_TRUE(WaitUntilProgramIdle(app()));
  RECT frame{}, beside{}, both{};
  GetWindowRect(app().frame(), &frame);
  GetWindowRect(window_, &beside);
  UnionRect(&both, &frame, &beside);
  const std::string path = ScreenshotPath("key-points-and-trace.bmp");
  EXPECT_TRUE(SaveImage(CaptureScreen(both), path)) << path;
  ASSERT_TRUE(Count(app().traceOf([] { app().menu(menu::kGrid); }), "Replot") == 1);
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

TEST_F(KeyPoints, EnterOnTheChosenRowStartsTheTraceThere) {
  ASSERT_TRUE(BecomesShown(true));
  ASSERT_TRUE(ListsTheCoresRows(core_->graph()));
  const std::optional<KeyPoint> chosen = FirstOfKind("minimum");
  ASSERT_TRUE(chosen);
  ASSERT_TRUE(BringToFront(window_));
  ClickAt(RowOnScreen(row_));
  ASSERT_TRUE(WaitUntil([&] { return SendMessageA(list_, LVM_GETNEXTITEM, -1, LVNI_FOCUSED) == row_; }));

  PressKey(VK_RETURN);

  EXPECT_TRUE(ReadsTraceAt(*chosen)) << app().statusText(kReadout);
  app().menu(menu::kTrace);
  EXPECT_TRUE(app().waitForStatusText(kReadout, ""));
}

TEST_F(KeyPoints, CtrlCCopiesTheSelectedRowsWithAHeader) {
  ASSERT_TRUE(BecomesShown(true));
  ASSERT_TRUE(ListsTheCoresRows(core_->graph()));
  ASSERT_TRUE(ClearClipboard());
  // A click on a row gives the list the keys, wherever the focus was before; Ctrl and a click add
  // a row. Every step is real input, taken in order.
  ASSERT_TRUE(BringToFront(window_));
  ClickAt(RowOnScreen(1));
  ASSERT_TRUE(WaitUntil([&] { return app().focus() == list_; })) << "the list does not take the focus";
  ClickAt(RowOnScreen(3), {VK_CONTROL});
  PressKey('C', {VK_CONTROL});

  const std::vector<KeyPointRow> rows = KeyPointRows(core_->graph(), FindKeyPoints(core_->graph()));
  const std::string expected = KeyPointsCopyText(rows, {1, 3});
  // Only looked at without opening it until the text is there: an open clipboard would make the
  // program's copy fail.
  ASSERT_TRUE(WaitUntil([] { return ClipboardHas(CF_TEXT); })) << "no text on the clipboard";
  const std::optional<std::string> text = ClipboardText();
  EXPECT_EQ(text.value_or("no text"), expected);
  EXPECT_EQ(expected.substr(0, expected.find('\r')), "Curve\tKind\tx\ty");
}

TEST_F(KeyPoints, TheCurveModesShowOneRowAndTheCloseBoxHides) {
  ASSERT_TRUE(BecomesShown(true));
  ASSERT_TRUE(ChooseMode(app(), menu::kPolar));
  EXPECT_TRUE(WaitUntil([&] { return ListViewRows(list_, 4) == Rows{{kKeyPointsOnlyRectangular, "", "", ""}}; }));
  const int shown = static_cast<int>(SendMessageA(list_, LVM_GETCOLUMNWIDTH, 0, 0));
  EXPECT_LE(DialogFont(96).measure(kKeyPointsOnlyRectangular).cx + 2 * TextPadding(96), shown)
      << "the row is cut";
  PostMessageA(window_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !Shown(window_); }));
  EXPECT_TRUE(WaitUntil([] { return !app().menuChecked(menu::kKeyPoints); }));
  EXPECT_TRUE(app().running());
}

}  // namespace
}  // namespace corvane::e2e
