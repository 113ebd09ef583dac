#pragma once
// One line of the console's history: its outcome, linked to the next older line.
#include <memory>

#include "console/result_text.h"

namespace corvane {

struct HistoryEntry : LineOutcome {
  HistoryEntry() = default;
  HistoryEntry(const HistoryEntry&) = delete;
  HistoryEntry& operator=(const HistoryEntry&) = delete;
  // Frees the older entries one after another: a long history must not recurse once per entry.
  ~HistoryEntry();

  std::unique_ptr<HistoryEntry> older;  // none for the oldest
};

}  // namespace corvane
