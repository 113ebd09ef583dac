// The Table of Values: Window > Table of Values shows it beside the frame; its rows against the
// core's table, Follow view after a zoom, Start and Step typed, Ctrl+C, Save as CSV, the columns of
// a curve mode, Esc, and the choice kept between runs.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/file_dialog_steps.h"
#include "e2e/owned_dialog.h"
#include "e2e/scratch_folder.h"
#include "e2e/stored_preferences.h"
#include "graph/graph.h"
#include "graph/value_table.h"
#include "harness/clipboard.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/remote_buffer.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "settings/kept_view.h"

namespace corvane::e2e {
namespace {

// 1/x has no value at 0, so any range of rows crossing 0 also covers the cell for an undefined
// result.
const std::vector<std::string> kCurves{"sin(x)", "1/x"};
constexpr SIZE kFrame{820, 700};

using Rows = std::vector<std::vector<std::string>>;

// The window of one run, found once it shows.
struct TableWindow {
  // The constructor looks once and does not wait. Both handles stay null when the window is not
  // found, so check window before using the other members.
  HWND window = nullptr;
  HWND list = nullptr;

  explicit TableWindow(const CorvaneApp& app) {
    window = FindTopLevelWindow(app.processId(), kDialogClass, table::kTitle);
    list = window ? GetDlgItem(window, table::kList) : nullptr;
  }
  int columns() const {
    // The columns are counted as the items of the list's header control, which has to be asked for
    // first.
    return static_cast<int>(SendMessageA(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)),
                                         HDM_GETITEMCOUNT, 0, 0));
  }
  std::string field(int id) const { return TextOf(GetDlgItem(window, id)); }
  bool following() const { return SendMessageA(GetDlgItem(window, table::kFollow), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

// The core's rows as the window shows them.
Rows CoreRows(const Graph& graph, double start, double step, std::size_t first, std::size_t count) {
  // The values come back in one flat array, row after row. With 3 columns, row 2 column 1 is
  // values[2 * 3 + 1], the eighth entry. The row index in the result is relative to first, while
  // start still belongs to row 0 of the table.
  ValueTable table(graph);
  std::vector<double> values;
  table.Rows(start, step, first, count, values);
  Rows rows(count);
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t column = 0; column < table.columns(); ++column)
      rows[i].push_back(TableCellText(values[i * table.columns() + column]));
  return rows;
}

testing::AssertionResult ShowsRows(const TableWindow& shown, const Graph& graph, double start, double step,
                                   int first, int count) {
  // The expected rows are worked out once and the window is read again until it agrees, since it
  // refreshes in its own process. count must be at least 1, because the failure text prints
  // expected[0].
  const Rows expected = CoreRows(graph, start, step, first, count);
  Rows rows;
  if (WaitUntil([&] { return (rows = ListViewRows(shown.list, shown.columns(), first, count)) == expected; }))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "row " << first << " shows " << testing::PrintToString(rows.empty() ? std::vector<std::string>{} : rows[0])
                                     << ", the core " << testing::PrintToString(expected[0]);
}

// A field's whole text replaced by typing, as a user does: a click into it, End and Shift+Home
// to select the text, then the keys over it.
bool TypeInto(const TableWindow& shown, int id, const std::string& text) {
  HWND field = GetDlgItem(shown.window, id);
  const RECT rect = ClientOnScreen(field);
  if (!BringToFront(shown.window)) return false;
  ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  // Keys go to whatever has the focus, so none are sent before the field has it. No Enter follows
  // the text: the table is expected to take the number as it is typed.
  if (!WaitUntil([&] { return FocusInThreadOf(shown.window) == field; })) return false;
  PressKey(VK_END);
  PressKey(VK_HOME, {VK_SHIFT});
  return TypeText(text);
}

TEST(ValueTable, ShowsTheCoresRowsFollowsTheViewAndTakesTypedStartAndStep) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.created());
  {
    // The inner block bounds the first run, so the stored values below are read only after this
    // program has closed.
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(SetWindowPos(app.frame(), nullptr, 0, 0, kFrame.cx, kFrame.cy, SWP_NOZORDER));
    ASSERT_TRUE(PlotFromStartView(app, kCurves));
    // Created after the frame is resized, so that it takes the graph's final size.
    CoreView core(app.graphSize());
    for (std::size_t slot = 0; slot < kCurves.size(); ++slot) core.graph().equationTexts[slot] = kCurves[slot];

    app.menu(menu::kTableOfValues);
    const TableWindow shown(app);
    ASSERT_TRUE(shown.window) << "no Table of Values window";
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(shown.window) != FALSE; }));
    EXPECT_TRUE(WaitUntil([&] { return app.menuChecked(menu::kTableOfValues); }));
    // The local name table does not get in the way of table::kStart and the like, since a name
    // before :: is looked up only among namespaces and types.
    RECT frame{}, table{};
    GetWindowRect(app.frame(), &frame);
    GetWindowRect(shown.window, &table);
    EXPECT_GE(table.left, frame.right) << "beside the frame where the screen has room";

    // Follow view: the view's left end, a round twentieth of its width.
    EXPECT_TRUE(shown.following());
    EXPECT_EQ(SendMessageA(shown.list, LVM_GETITEMCOUNT, 0, 0), LRESULT(kValueTableRows));
    // x and one column for each of the two curves.
    EXPECT_EQ(shown.columns(), 3);
    // The rows run from x = -10 to x = 1, so row 10 is x = 0, where 1/x is undefined.
    EXPECT_TRUE(ShowsRows(shown, core.graph(), -10, 1, 0, 12));
    SendMessageA(shown.list, LVM_ENSUREVISIBLE, kValueTableRows - 1, FALSE);
    EXPECT_TRUE(ShowsRows(shown, core.graph(), -10, 1, kValueTableRows - 3, 3));
    // Back to the top, because rows 2 and 4 are clicked at their place on the screen later and
    // have to be in view.
    SendMessageA(shown.list, LVM_ENSUREVISIBLE, 0, FALSE);

    app.menu(menu::kZoomOut);
    core.graph().ZoomOut();
    // The step depends on the width of the view, so it is computed only after the core has zoomed
    // out as well.
    const double step = FollowStep(core.graph().xMax - core.graph().xMin);
    // Once the start has changed, the step can be read without a wait of its own.
    EXPECT_TRUE(WaitUntil([&] { return shown.field(table::kStart) == TableCellText(core.graph().xMin); }));
    EXPECT_EQ(shown.field(table::kStep), TableCellText(step));
    EXPECT_TRUE(ShowsRows(shown, core.graph(), core.graph().xMin, step, 0, 5));

    // Typed numbers take effect and end Follow view; a zoom then leaves them alone.
    ASSERT_TRUE(TypeInto(shown, table::kStart, "-1"));
    ASSERT_TRUE(TypeInto(shown, table::kStep, "0.25"));
    EXPECT_TRUE(WaitUntil([&] { return !shown.following(); }));
    EXPECT_TRUE(ShowsRows(shown, core.graph(), -1, 0.25, 0, 9));
    RECT both{};
    UnionRect(&both, &frame, &table);
    EXPECT_TRUE(SaveImage(CaptureScreen(both), ScreenshotPath("table-of-values.bmp")));
    app.menu(menu::kZoomIn);
    // The typed rows do not depend on the view, but the core is zoomed too so that its graph stays
    // in step with the program's.
    core.graph().ZoomIn();
    EXPECT_TRUE(ShowsRows(shown, core.graph(), -1, 0.25, 0, 9));
    EXPECT_EQ(shown.field(table::kStart), "-1");

    // Ctrl+C: the selected rows with the header, as shown.
    ASSERT_TRUE(ClearClipboard());
    ASSERT_TRUE(BringToFront(shown.window));
    const auto rowAt = [&](int row) {
      // The row's rectangle is in the list's client coordinates, while the click needs screen
      // coordinates.
      const RECT rect = ListViewRowRect(shown.list, row);
      POINT at{rect.left + 20, (rect.top + rect.bottom) / 2};
      ClientToScreen(shown.list, &at);
      return at;
    };
    ClickAt(rowAt(2));
    ASSERT_TRUE(WaitUntil([&] { return FocusInThreadOf(shown.window) == shown.list; }));
    // Shift extends the selection from row 2 to row 4, so three rows are copied: x = -0.5, -0.25
    // and 0, the last with the undefined 1/x.
    ClickAt(rowAt(4), {VK_SHIFT});
    PressKey('C', {VK_CONTROL});
    ValueTable expected(core.graph());
    const std::vector<std::size_t> chosen{2, 3, 4};
    ASSERT_TRUE(WaitUntil([] { return ClipboardHas(CF_TEXT); })) << "no text on the clipboard";
    // value_or turns missing text into a plain mismatch instead of reading an empty optional.
    EXPECT_EQ(ClipboardText().value_or("no text"), TableText(expected, -1, 0.25, chosen, kTableCopyFormat));

    // Save as CSV: every row, whole.
    ASSERT_TRUE(AnswerFileDialog(app, [&] { PressButton(shown.window, table::kSaveCsv); }, folder / "table.csv",
                                 shown.window));
    // Every row index in order, since the file must hold the whole table and not just the three
    // rows still selected.
    std::vector<std::size_t> all(kValueTableRows);
    for (std::size_t row = 0; row < all.size(); ++row) all[row] = row;
    std::optional<std::string> written;
    EXPECT_TRUE(WaitUntil([&] { return (written = ReadFileBytes(folder / "table.csv")).has_value(); }));
    EXPECT_EQ(written.value_or(""), TableText(expected, -1, 0.25, all, kTableCsvFormat));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.csv"}) << "no file left beside it";

    // A curve mode has its own columns: t, then x and y of each pair.
    ASSERT_TRUE(ChooseMode(app, menu::kParametric));
    ASSERT_TRUE(PlotFromStartView(app, {"cos(t)", "sin(t)"}));
    // Three again, now t, x and y of the single pair; the contents checked below are what tell the
    // two modes apart.
    EXPECT_TRUE(WaitUntil([&] { return shown.columns() == 3; }));
    CoreView pairs(app.graphSize());
    pairs.graph().options.graphMode = GraphMode::Parametric;
    pairs.graph().equationTexts[0] = "cos(t)";
    pairs.graph().equationTexts[1] = "sin(t)";
    // The typed start and step outlast the change of mode and now count t.
    EXPECT_TRUE(ShowsRows(shown, pairs.graph(), -1, 0.25, 0, 5));

    // Esc hides it, as the menu item does.
    ASSERT_TRUE(BringToFront(shown.window));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(shown.window); }));
    EXPECT_TRUE(WaitUntil([&] { return !app.menuChecked(menu::kTableOfValues); }));
    // Posted rather than sent, so the test does not block inside the program's closing;
    // waitForExit then makes sure the process has gone before the registry is read.
    PostMessageA(app.frame(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(app.waitForExit());
  }
  // Typing a start ended Follow view, so 0 is expected here where a first run leaves 1.
  EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Table_Follow", 0));
  const auto start = ReadPreference(HKEY_CURRENT_USER, "Table_Start");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->data, StoredDouble(-1).bytes);

  // Kept starts the second run on what the first one stored, so the fields below can only come
  // from the registry.
  CorvaneApp again(StoredPreferences::Kept);
  ASSERT_EQ(again.failure(), "");
  again.menu(menu::kTableOfValues);
  const TableWindow kept(again);
  ASSERT_TRUE(kept.window);
  // The step is waited for because the fields may fill after the window opens; the start and the
  // Follow box are then read directly.
  EXPECT_TRUE(WaitUntil([&] { return kept.field(table::kStep) == "0.25"; }));
  EXPECT_EQ(kept.field(table::kStart), "-1");
  EXPECT_FALSE(kept.following());
}

}  // namespace
}  // namespace corvane::e2e
