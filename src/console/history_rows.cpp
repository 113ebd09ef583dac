#include "console/history_rows.h"

#include <algorithm>

namespace corvane {

EntryRows HistoryEntryRows(long long clientBottom, int rowHeight, std::size_t index) {
  const long long h = rowHeight;
  // 64-bit so that far-off entries of a huge history cannot wrap around into view.
  const long long y = clientBottom - 2 * h * static_cast<long long>(index);
  return {{y - 2 * h, y - h}, {y - h, y}};
}

std::size_t VisibleHistoryEntries(int clientTop, int clientBottom, int rowHeight,
                                  std::size_t entryCount) {
  const long long height = static_cast<long long>(clientBottom) - clientTop;
  if (height <= 0 || rowHeight <= 0) return 0;  // empty rows or an empty client show nothing
  const long long entryHeight = 2LL * rowHeight;
  // An entry shows while its lower edge clientBottom - index * entryHeight lies below clientTop.
  const long long reaching = (height + entryHeight - 1) / entryHeight;
  return std::min(entryCount, static_cast<std::size_t>(reaching));
}

}  // namespace corvane
