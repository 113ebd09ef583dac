#pragma once
// Scrolling the history view, in rows (two an entry): the offset says how far the view is scrolled
// up from its end, where 0 shows the newest entry at the bottom (and a short history there too).
#include <cstddef>
#include <optional>
#include <string>

#include "text/result_format.h"

namespace corvane {

// The whole rows a client of clientHeight pixels shows.
int PageRows(int clientHeight, int rowHeight);

// The largest offset, which shows the oldest row at the top.
std::size_t MaxScrollOffset(std::size_t entries, int pageRows);

// The offset moved by rows (up for positive ones), kept between 0 and the largest offset.
std::size_t ScrollOffsetBy(std::size_t offset, long long rows, std::size_t entries, int pageRows);

// After an entry was added: a view at the end stays there to show it, one scrolled up keeps its rows.
std::size_t OffsetAfterNewEntry(std::size_t offset, std::size_t entries, int pageRows);

// The edge the rows are stacked up from: below the client's bottom by offset rows.
long long StackBottom(int clientBottom, int rowHeight, std::size_t offset);

// The entries (indexes from the newest) with a row inside the client.
struct EntryRange {
  std::size_t first = 0;
  std::size_t count = 0;
  bool operator==(const EntryRange&) const = default;
};
EntryRange VisibleEntryRange(int clientTop, int clientBottom, int rowHeight, std::size_t offset,
                             std::size_t entries);

// The entry (index from the newest) whose rows hold the pixel row y; none above the oldest.
std::optional<std::size_t> EntryAtRow(int y, int clientBottom, int rowHeight, std::size_t offset,
                                      std::size_t entries);

// The vertical scroll bar over all rows: 0 to maximum, a page of page rows, position the top row.
struct ScrollBarState {
  int maximum = 0;
  int page = 0;
  int position = 0;
  bool operator==(const ScrollBarState&) const = default;
};
ScrollBarState HistoryScrollBar(std::size_t entries, int pageRows, std::size_t offset);

// The offset that puts the row at the scroll bar's position at the top.
std::size_t OffsetAtScrollPosition(long long position, std::size_t entries, int pageRows);

// What Ctrl+C copies of an entry: its line, then its result as the history shows it, unpadded.
std::string HistoryEntryCopyText(const std::string& text, bool ok, double value,
                                 ResultFormat format = ResultFormat::SixDecimals);

}  // namespace corvane
