// The history of a long session: its scroll bar, the wheel and the paging keys move through it; a
// click chooses an entry, Ctrl+C copies its line and result, a double click puts its line back
// into the input.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "console_run.h"
#include "harness/clipboard.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kLines = 1000;

class ConsoleScroll : public ConsoleRun {
 protected:
  // The lines 1 to 1000, typed as posted characters and Enter keys in one go: posted messages
  // come before real input, so the click that CopyRow makes next waits for all of them.
  void EnterNumberedLines() {
    ShowLarge();
    ASSERT_TRUE(BringToFront(console_->window()));
    for (int n = 1; n <= kLines; ++n) {
      for (const char digit : std::to_string(n)) PostMessageA(console_->input(), WM_CHAR, digit, 1);
      PostMessageA(console_->input(), WM_KEYDOWN, VK_RETURN, 1);
    }
  }

  // The whole rows sit on the history's bottom edge, so a partial one may show at the top.
  int PageRows() const { return console_->historySize().cy / console_->rowHeight(); }
  // Each call a little further right, so that two clicks in a row never make a double click.
  POINT RowOnScreen(int row) const {
    const RECT client = ClientOnScreen(console_->history());
    const int h = console_->rowHeight();
    clicks_ = (clicks_ + 1) % 4;
    return {client.left + 20 + 30 * clicks_, client.bottom - (PageRows() - row) * h + h / 2};
  }
  mutable int clicks_ = 0;

  // Clicks the row and copies what it chose with real Ctrl+C; the clipboard's text after.
  std::string CopyRow(int row) const {
    EXPECT_TRUE(ClearClipboard());
    EXPECT_TRUE(BringToFront(console_->window()));
    ClickAt(RowOnScreen(row));
    // The first click may wait behind a thousand lines still being entered.
    EXPECT_TRUE(WaitUntil([&] { return console_->focused() == console_->history(); }, 60000));
    PressKey('C', {VK_CONTROL});
    // Without opening the clipboard meanwhile, which would keep the program from writing it.
    if (!WaitUntil([] { return ClipboardHas(CF_TEXT); }, 10000)) return "";
    return ClipboardText().value_or("");
  }
  std::string TopEntry() const { return CopyRow(0); }
  std::string NewestEntry() const { return CopyRow(PageRows() - 2); }

  // The entry whose row is the top whole one, with the view scrolled up by offset rows.
  std::string EntryAtTop(int offset) const { return Entry(kLines - (PageRows() - 1 + offset) / 2); }

  static std::string Entry(int n) { return std::to_string(n) + "\r\n" + std::to_string(n) + ".000000"; }
};

// One start for all of it: entering the thousand lines is the long part.
TEST_F(ConsoleScroll, BarWheelAndKeysMoveThroughAThousandLinesAndEntriesAreCopiedAndReused) {
  EnterNumberedLines();
  EXPECT_EQ(NewestEntry(), Entry(kLines)) << "the newest line shows at the end";
  EXPECT_TRUE(GetWindowLongA(console_->history(), GWL_STYLE) & WS_VSCROLL) << "no scroll bar";

  // The bar: its ends are the history's ends; a click on its down arrow moves one row.
  SendMessageA(console_->history(), WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(TopEntry(), Entry(1)) << "the oldest line at the top";
  const RECT bar = [&] { RECT r{}; GetWindowRect(console_->history(), &r); return r; }();
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  for (int click = 0; click < 2; ++click) ClickAt({bar.right - arrow / 2 - 1, bar.bottom - arrow / 2 - 1});
  EXPECT_EQ(TopEntry(), Entry(2)) << "two rows down";
  SendMessageA(console_->history(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(NewestEntry(), Entry(kLines));

  // The wheel: a notch up shows older lines, two down come back no further than the end.
  UINT wheelLines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &wheelLines, 0);
  for (int notch = 0; notch < 4; ++notch) TurnWheelAt(RowOnScreen(2), WHEEL_DELTA);
  const int rowsUp = 4 * static_cast<int>(wheelLines);
  EXPECT_EQ(TopEntry(), EntryAtTop(rowsUp)) << "four notches up";
  for (int notch = 0; notch < 8; ++notch) TurnWheelAt(RowOnScreen(2), -WHEEL_DELTA);
  EXPECT_EQ(NewestEntry(), Entry(kLines));

  // The keys, with the focus in the history: a page up, the start, a page down.
  PressKey(VK_PRIOR);
  EXPECT_EQ(TopEntry(), EntryAtTop(PageRows()));
  PressKey(VK_HOME, {VK_CONTROL});
  EXPECT_EQ(TopEntry(), Entry(1));
  PressKey(VK_NEXT);
  const std::string afterPageDown = TopEntry();
  EXPECT_EQ(afterPageDown, Entry(1 + PageRows() / 2));

  // Scrolled up, a new line leaves the view where it is; at the end, the view follows it.
  ASSERT_TRUE(console_->enterWithButton("a=7"));
  EXPECT_EQ(TopEntry(), afterPageDown);
  ASSERT_TRUE(BringToFront(console_->window()));
  PressKey(VK_END, {VK_CONTROL});
  EXPECT_EQ(NewestEntry(), "a=7\r\n7.000000");
  ASSERT_TRUE(console_->enterWithButton("a*6"));
  EXPECT_EQ(NewestEntry(), "a*6\r\n42.000000");

  // Page Up in the input line pages the history as well.
  const RECT input = ClientOnScreen(console_->input());
  ClickAt({input.left + 5, input.top + 5});
  ASSERT_TRUE(WaitUntil([&] { return console_->focused() == console_->input(); }));
  PressKey(VK_PRIOR);
  EXPECT_EQ(TopEntry(), Entry(kLines + 2 - (PageRows() - 1 + PageRows()) / 2));

  // A double click on an entry's result row puts its line into the input, ready for Enter.
  SendMessageA(console_->history(), WM_VSCROLL, SB_TOP, 0);
  ASSERT_TRUE(BringToFront(console_->window()));
  DoubleClickAt(RowOnScreen(3));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(console_->input()) == "2"; })) << TextOf(console_->input());
  EXPECT_TRUE(WaitUntil([&] { return console_->focused() == console_->input(); }));
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(console_->input()).empty(); }));
  EXPECT_EQ(TopEntry(), Entry(1)) << "scrolled up, the view stays";
  SendMessageA(console_->history(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(NewestEntry(), Entry(2));
}

}  // namespace
}  // namespace corvane::e2e
