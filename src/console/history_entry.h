#pragma once
// One line of the console's history, linked newest to oldest.
#include <memory>
#include <string>

namespace corvane {

struct HistoryEntry {
  HistoryEntry() = default;
  HistoryEntry(const HistoryEntry&) = delete;
  HistoryEntry& operator=(const HistoryEntry&) = delete;
  // Frees the older entries one after another: a long history must not recurse once per entry.
  ~HistoryEntry();

  std::unique_ptr<HistoryEntry> older;
  std::string text;  // the line as read; empty for a blank line
  bool ok = false;
  double value = 0;  // 0 unless ok
};

}  // namespace corvane
