/*
 * Converts between a scroll offset, the entries in view and the scroll bar. The offset counts rows
 * up from the newest entry, so 0 shows the newest at the bottom, while the bar counts rows down
 * from the oldest. Entry indexes run from the newest, 0, and each entry takes two rows.
 */
#include "console/history_scroll.h"

#include <algorithm>
#include <climits>

#include "console/history_rows.h"
#include "console/result_text.h"

namespace corvane {
namespace {

long long RowCount(std::size_t entries) { return 2LL * static_cast<long long>(entries); }

}  // namespace

int PageRows(int clientHeight, int rowHeight) {
  return rowHeight > 0 ? std::max(0, clientHeight / rowHeight) : 0;
}

std::size_t MaxScrollOffset(std::size_t entries, int pageRows) {
  return static_cast<std::size_t>(std::max(0LL, RowCount(entries) - std::max(0, pageRows)));
}

std::size_t ScrollOffsetBy(std::size_t offset, long long rows, std::size_t entries, int pageRows) {
  const long long moved = static_cast<long long>(offset) + rows;
  return static_cast<std::size_t>(std::clamp(moved, 0LL, static_cast<long long>(MaxScrollOffset(entries, pageRows))));
}

// A new entry pushes the older ones up two rows, so a scrolled view moves by two to keep the same
// lines in place; at 0 it follows the newest. entries must already count the new one, or the limit
// cuts the move short.
std::size_t OffsetAfterNewEntry(std::size_t offset, std::size_t entries, int pageRows) {
  if (offset == 0) return 0;
  return std::min(offset + 2, MaxScrollOffset(entries, pageRows));
}

long long StackBottom(int clientBottom, int rowHeight, std::size_t offset) {
  return clientBottom + static_cast<long long>(rowHeight) * static_cast<long long>(offset);
}

// Entries wholly below the client come first; the rest are counted from the client's bottom up.
EntryRange VisibleEntryRange(int clientTop, int clientBottom, int rowHeight, std::size_t offset,
                             std::size_t entries) {
  if (rowHeight <= 0 || clientBottom <= clientTop) return {};
  // At offset 3, entry 0 lies wholly below the client and entry 1 has just its result row there,
  // so the range starts at 1.
  const std::size_t first = std::min(entries, offset / 2);
  const long long firstBottom = HistoryEntryRows(StackBottom(clientBottom, rowHeight, offset), rowHeight, first).result.bottom;
  const long long reach = firstBottom - clientTop;  // what the first entry and those above it may fill
  const long long entryHeight = 2LL * rowHeight;
  // Rounded up so that an entry cut by the top edge counts: 100 pixels of 20-pixel rows at offset
  // 3 reach 120 pixels, which is 3 entries.
  const long long count = (reach + entryHeight - 1) / entryHeight;
  return {first, std::min(entries - first, static_cast<std::size_t>(std::max(0LL, count)))};
}

std::optional<std::size_t> EntryAtRow(int y, int clientBottom, int rowHeight, std::size_t offset,
                                      std::size_t entries) {
  if (rowHeight <= 0 || y >= clientBottom) return std::nullopt;
  // The 1 makes the client's last pixel row, at offset 0, count as 0 pixels above the end.
  const long long above = StackBottom(clientBottom, rowHeight, offset) - 1 - y;  // pixels above y's row end
  const auto index = static_cast<std::size_t>(above / (2LL * rowHeight));
  if (above < 0 || index >= entries) return std::nullopt;
  return index;
}

ScrollBarState HistoryScrollBar(std::size_t entries, int pageRows, std::size_t offset) {
  const long long rows = std::min<long long>(RowCount(entries), INT_MAX);
  // 10 entries with a page of 6 at offset 0 give top row 14, and rows 14 to 19 fill the page.
  const long long top = std::max(0LL, rows - std::max(0, pageRows) - static_cast<long long>(offset));
  return {static_cast<int>(std::max(0LL, rows - 1)), std::max(0, pageRows), static_cast<int>(top)};
}

// Undoes the mirroring of HistoryScrollBar: with the same 10 entries and page of 6, position 14
// gives offset 0 and position 0 gives 14. Positions outside are clamped.
std::size_t OffsetAtScrollPosition(long long position, std::size_t entries, int pageRows) {
  const long long offset = RowCount(entries) - std::max(0, pageRows) - position;
  return ScrollOffsetBy(0, offset, entries, pageRows);
}

std::string HistoryEntryCopyText(const std::string& text, bool ok, double value, ResultFormat format) {
  std::string result = ResultText(text, ok, value, format);
  // Drops leading spaces; a result of nothing but spaces becomes empty, since npos erases it all.
  result.erase(0, result.find_first_not_of(' '));
  return text + "\r\n" + result;
}

}  // namespace corvane
