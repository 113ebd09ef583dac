#include "console/history_entry.h"

namespace corvane {

HistoryEntry::~HistoryEntry() {
  std::unique_ptr<HistoryEntry> next = std::move(older);
  // Detaching each link before its entry dies leaves every destructor with nothing to follow.
  while (next) next = std::move(next->older);
}

}  // namespace corvane
