#include <string_view>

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
      VisibleHistoryEntries(client.top, client.bottom, rowHeight, entryCount_);
  const HistoryEntry* entry = newest_.get();
  for (std::size_t index = 0; index < shown; ++index, entry = entry->older.get()) {
    const EntryRows rows = HistoryEntryRows(client.bottom, rowHeight, index);
    if (!entry->text.empty()) {
      const COLORREF previous = SetTextColor(dc, kResultColor);
      DrawRow(dc, client, rows.result, ResultText(*entry));
      SetTextColor(dc, previous);
    }
    DrawRow(dc, client, rows.input, entry->text);
  }
  ReleaseDC(historyControl, dc);
}

LRESULT CALLBACK HistoryViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      if (ImmediateWindow* console = CurrentImmediateWindow()) console->PaintHistory();
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CREATE:
    case WM_DESTROY:
    case WM_CLOSE:
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace corvane
