#pragma once
// Where the history view puts its rows: every entry takes two rows, the newest at the bottom.
#include <cstddef>

namespace corvane {

struct RowSpan {
  long long top = 0;  // first pixel row
  long long bottom = 0;  // one past the last pixel row
  bool operator==(const RowSpan&) const = default;
};

struct EntryRows {
  RowSpan input;   // the line as typed
  RowSpan result;  // its value, right below
  bool operator==(const EntryRows&) const = default;
};

// The rows of the entry `index` places older than the newest (0 is the newest).
EntryRows HistoryEntryRows(long long clientBottom, int rowHeight, std::size_t index);

// How many entries, newest first, have a row that reaches below clientTop. The others lie wholly
// above the client area and draw nothing, so a paint may stop after this many.
std::size_t VisibleHistoryEntries(int clientTop, int clientBottom, int rowHeight,
                                  std::size_t entryCount);

}  // namespace corvane
