// The history view: the console's entries stacked up from the bottom, scrolled by its bar, the
// wheel and the page keys; a click chooses an entry, Ctrl+C copies it, a double click reuses it.
#include <windows.h>

#include <string>
#include <string_view>

#include "app/win/clipboard_text.h"
#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "console/history_rows.h"
#include "console/history_scroll.h"
#include "console/win/immediate_window.h"

namespace corvane {
namespace {

// For results of entries not chosen; a chosen entry has both rows in the system's highlight text
// colour.
constexpr COLORREF kResultColor = RGB(0, 0, 255);

// The length is passed along, so the text needs no terminating null. DT_VCENTER works only
// together with DT_SINGLELINE.
void DrawRow(HDC dc, const RECT& client, RowSpan row, std::string_view text) {
  RECT rect{client.left, static_cast<LONG>(row.top), client.right, static_cast<LONG>(row.bottom)};
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect,
            DT_SINGLELINE | DT_LEFT | DT_VCENTER);
}

int ClientHeight(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client.bottom - client.top;
}

}  // namespace

// Repaints the whole client directly, so the scrolling and choosing methods call it without
// invalidating anything first.
void ImmediateWindow::PaintHistory() {
  RECT client{};
  if (!historyControl || !GetClientRect(historyControl, &client)) return;
  // A device context of its own, so the whole control is drawn whether or not it was invalid.
  const HDC dc = GetDC(historyControl);
  if (!dc) return;
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Only the entries with a row in view are drawn, however long the history.
  const EntryRange shown = VisibleEntryRange(client.top, client.bottom, rowHeight, historyOffset_, history_.size());
  const long long bottom = StackBottom(client.bottom, rowHeight, historyOffset_);
  for (std::size_t index = shown.first; index < shown.first + shown.count; ++index) {
    // The index counts from the newest entry, the history from the oldest: of 5 entries, index 0
    // is position 4.
    const std::size_t position = history_.size() - 1 - index;
    const EntryRows rows = HistoryEntryRows(bottom, rowHeight, index);
    const std::string_view text = history_.text(position);
    // An empty chosenEntry_ equals no position, so nothing is highlighted until an entry is
    // chosen.
    const bool chosen = chosenEntry_ == position;
    if (chosen) {
      // One fill behind both rows, made before their text so that it does not cover it.
      const RECT both{client.left, static_cast<LONG>(rows.input.top), client.right, static_cast<LONG>(rows.result.bottom)};
      FillRect(dc, &both, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    const COLORREF previous = SetTextColor(dc, chosen ? GetSysColor(COLOR_HIGHLIGHTTEXT) : kResultColor);
    // Opaque text would paint its own background over the highlight, so a chosen entry's text is
    // transparent.
    const int previousMode = SetBkMode(dc, chosen ? TRANSPARENT : OPAQUE);
    if (!text.empty())
      DrawRow(dc, client, rows.result, ResultText(text, history_.ok(position), history_.value(position), resultFormat_));
    // The blue is for the result alone, so the input row goes back to the earlier colour. A chosen
    // entry keeps the highlight colour for both rows.
    if (!chosen) SetTextColor(dc, previous);
    DrawRow(dc, client, rows.input, text);
    SetTextColor(dc, previous);
    SetBkMode(dc, previousMode);
  }
  ReleaseDC(historyControl, dc);
}

int ImmediateWindow::HistoryPageRows() const { return PageRows(ClientHeight(historyControl), rowHeight); }

void ImmediateWindow::UpdateHistoryScrollBar() {
  if (!historyControl) return;
  // A move by 0 rows only clamps: a taller view or larger page lowers the largest offset, and the
  // old one may now lie beyond it.
  historyOffset_ = ScrollOffsetBy(historyOffset_, 0, history_.size(), HistoryPageRows());
  const ScrollBarState bar = HistoryScrollBar(history_.size(), HistoryPageRows(), historyOffset_);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // SIF_DISABLENOSCROLL greys the bar instead of removing it when all rows fit, so the client
  // width stays the same. The zeroed info leaves nMin at 0.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMax = bar.maximum;
  info.nPage = static_cast<UINT>(bar.page);
  info.nPos = bar.position;
  SetScrollInfo(historyControl, SB_VERT, &info, TRUE);
}

// The offset changes first, as both the bar and the painting read it.
void ImmediateWindow::ScrollHistory(long long rows) {
  historyOffset_ = ScrollOffsetBy(historyOffset_, rows, history_.size(), HistoryPageRows());
  UpdateHistoryScrollBar();
  PaintHistory();
}

// A bar position counts rows from the top while the offset counts from the end, so it has to be
// converted.
void ImmediateWindow::ScrollHistoryTo(long long position) {
  historyOffset_ = OffsetAtScrollPosition(position, history_.size(), HistoryPageRows());
  UpdateHistoryScrollBar();
  PaintHistory();
}

void ImmediateWindow::ScrollHistoryToEnd(bool end) {
  historyOffset_ = end ? 0 : MaxScrollOffset(history_.size(), HistoryPageRows());
  UpdateHistoryScrollBar();
  PaintHistory();
}

// Undoes the index order of PaintHistory: index 0 gives the last position. There is no position
// for a row above the oldest entry.
std::optional<std::size_t> ImmediateWindow::PositionAt(int y) const {
  const auto index = EntryAtRow(y, ClientHeight(historyControl), rowHeight, historyOffset_, history_.size());
  if (!index) return std::nullopt;
  return history_.size() - 1 - *index;
}

// A click above the oldest entry finds no position and so clears the choice.
void ImmediateWindow::ChooseEntryAt(int y) {
  chosenEntry_ = PositionAt(y);
  PaintHistory();
}

// Uses the format in force now, so the copy matches what the view shows even for entries made
// under another format.
void ImmediateWindow::CopyChosenEntry() const {
  if (!chosenEntry_) return;
  const std::size_t position = *chosenEntry_;
  PutTextOnClipboard(historyControl, HistoryEntryCopyText(std::string(history_.text(position)), history_.ok(position),
                                                          history_.value(position), resultFormat_));
}

void ImmediateWindow::ReuseEntryAt(int y) {
  const auto position = PositionAt(y);
  if (!position) return;
  // A copy, as SetWindowTextA needs a terminating null, which a string_view does not promise.
  const std::string line(history_.text(*position));
  SetWindowTextA(inputEdit, line.c_str());
  SetFocus(inputEdit);
  const auto end = static_cast<WPARAM>(line.size());
  // Equal start and end select nothing and put the caret after the line.
  SendMessageA(inputEdit, EM_SETSEL, end, static_cast<LPARAM>(end));
}

namespace {

// Null when there is no console, so callers check it before use.
ImmediateWindow* Console() { return CurrentImmediateWindow(); }

LRESULT OnPaint(HWND window, WPARAM, LPARAM) {
  const PaintScope paint(window);
  if (ImmediateWindow* console = Console()) console->PaintHistory();
  return 0;
}

// The height sets the rows in a page, so bar and offset are worked out anew. Sizes that arrive
// before Create has stored historyControl are ignored there.
LRESULT OnSize(HWND, WPARAM, LPARAM) {
  if (ImmediateWindow* console = Console()) console->UpdateHistoryScrollBar();
  return 0;
}

LRESULT OnVerticalScroll(HWND window, WPARAM wParam, LPARAM) {
  ImmediateWindow* console = Console();
  if (!console) return 0;
  const int page = console->HistoryPageRows();
  switch (LOWORD(wParam)) {
    // Up is positive because the offset grows away from the newest entry.
    case SB_LINEUP: console->ScrollHistory(1); break;
    case SB_LINEDOWN: console->ScrollHistory(-1); break;
    case SB_PAGEUP: console->ScrollHistory(page); break;
    case SB_PAGEDOWN: console->ScrollHistory(-page); break;
    case SB_TOP: console->ScrollHistoryToEnd(false); break;
    case SB_BOTTOM: console->ScrollHistoryToEnd(true); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 32-bit position: the message's own is 16 bits only.
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      if (GetScrollInfo(window, SB_VERT, &info)) console->ScrollHistoryTo(info.nTrackPos);
      break;
    }
    default: break;
  }
  return 0;
}

// Parts of a notch add up, as a precise wheel sends them; a notch is the system's wheel lines.
LRESULT OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  // The part of a notch left over, kept between messages. With WHEEL_DELTA at 120, three deltas of
  // 50 make 150: one notch, and 30 stays pending. Division truncates towards zero, so -150 gives
  // -1 and -30 in the same way.
  static int pending = 0;
  ImmediateWindow* console = Console();
  if (!console) return 0;
  // Stays 3 if the system setting cannot be read.
  UINT lines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  pending += GET_WHEEL_DELTA_WPARAM(wParam);
  const int notches = pending / WHEEL_DELTA;
  pending -= notches * WHEEL_DELTA;
  if (notches == 0) return 0;
  // WHEEL_PAGESCROLL is a marker for whole pages, not a line count. Widening lines before
  // multiplying keeps the sign: 3 lines by -2 notches is -6, where unsigned arithmetic would give
  // a huge number.
  const long long rows = lines == WHEEL_PAGESCROLL ? static_cast<long long>(console->HistoryPageRows()) * notches
                                                   : static_cast<long long>(lines) * notches;
  console->ScrollHistory(rows);
  return 0;
}

// Also reached from the input line, whose procedure sends Page Up and Page Down here.
LRESULT OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  ImmediateWindow* console = Console();
  if (!console) return 0;
  // The high bit of the key state means the key is down, which makes the value negative.
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (wParam == VK_PRIOR || wParam == VK_NEXT) {
    const long long page = console->HistoryPageRows();
    console->ScrollHistory(wParam == VK_PRIOR ? page : -page);
  } else if (control && (wParam == VK_HOME || wParam == VK_END)) {
    console->ScrollHistoryToEnd(wParam == VK_END);
  } else if (control && wParam == 'C') {
    console->CopyChosenEntry();
  }
  return 0;
}

LRESULT OnLeftButtonDown(HWND window, WPARAM, LPARAM lParam) {
  // Key messages go to the focused window, so Ctrl+C works on the entry only once the view has the
  // focus.
  SetFocus(window);
  // The cast to short keeps a negative y negative instead of turning it into a large row.
  if (ImmediateWindow* console = Console()) console->ChooseEntryAt(static_cast<short>(HIWORD(lParam)));
  return 0;
}

// The first press of the pair has already chosen the entry and focused the view; ReuseEntryAt then
// moves the focus to the input.
LRESULT OnLeftButtonDoubleClick(HWND, WPARAM, LPARAM lParam) {
  if (ImmediateWindow* console = Console()) console->ReuseEntryAt(static_cast<short>(HIWORD(lParam)));
  return 0;
}

// The paging keys are the view's; Tab, Enter and Esc stay the dialog's.
LRESULT OnGetDlgCode(HWND, WPARAM, LPARAM) { return DLGC_WANTCHARS; }

// Double clicks arrive only because the History class is registered with CS_DBLCLKS.
constexpr MessageRow kHistoryRows[] = {
    {WM_PAINT, OnPaint},
    {WM_SIZE, OnSize},
    {WM_VSCROLL, OnVerticalScroll},
    {WM_MOUSEWHEEL, OnMouseWheel},
    {WM_KEYDOWN, OnKeyDown},
    {WM_LBUTTONDOWN, OnLeftButtonDown},
    {WM_LBUTTONDBLCLK, OnLeftButtonDoubleClick},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_CLOSE, IgnoreMessage},
};

}  // namespace

// Unlike ImmediateWindowProc, this does not test for a console first; the handlers that need one
// do.
LRESULT CALLBACK HistoryViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kHistoryRows, window, message, wParam, lParam);
}

}  // namespace corvane
