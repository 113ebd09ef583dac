#include <string_view>

#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "console/history_rows.h"
#include "console/win/immediate_window.h"

namespace corvane {
namespace {

constexpr COLORREF kResultColor = RGB(0, 0, 255);

void DrawRow(HDC dc, const RECT& client, RowSpan row, std::string_view text) {
  RECT rect{client.left, static_cast<LONG>(row.top), client.right, static_cast<LONG>(row.bottom)};
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect,
            DT_SINGLELINE | DT_LEFT | DT_VCENTER);
}

}  // namespace

void ImmediateWindow::PaintHistory() {
  RECT client{};
  if (!historyControl || !GetClientRect(historyControl, &client)) return;
  // A device context of its own, so the whole control is drawn whether or not it was invalid.
  const HDC dc = GetDC(historyControl);
  if (!dc) return;
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Entries wholly above the top edge would be clipped away entirely, so the walk stops there.
  const std::size_t shown =
      VisibleHistoryEntries(client.top, client.bottom, rowHeight, history_.size());
  HistoryEntry entry = history_.newest();
  for (std::size_t index = 0; index < shown; ++index, entry = entry.older()) {
    const EntryRows rows = HistoryEntryRows(client.bottom, rowHeight, index);
    if (!entry.text().empty()) {
      const COLORREF previous = SetTextColor(dc, kResultColor);
      DrawRow(dc, client, rows.result, ResultText(entry.text(), entry.ok(), entry.value()));
      SetTextColor(dc, previous);
    }
    DrawRow(dc, client, rows.input, entry.text());
  }
  ReleaseDC(historyControl, dc);
}

namespace {

LRESULT OnPaint(HWND window, WPARAM, LPARAM) {
  const PaintScope paint(window);
  if (ImmediateWindow* console = CurrentImmediateWindow()) console->PaintHistory();
  return 0;
}

constexpr MessageRow kHistoryRows[] = {
    {WM_PAINT, OnPaint},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_CLOSE, IgnoreMessage},
};

}  // namespace

LRESULT CALLBACK HistoryViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kHistoryRows, window, message, wParam, lParam);
}

}  // namespace corvane
