#pragma once
// One line of the console's history as the history hands it out: a light view of what it stores.
#include <cstddef>
#include <string_view>

namespace corvane {

class History;

class HistoryEntry {
 public:
  HistoryEntry() = default;  // none: what older() gives for the oldest entry
  HistoryEntry(const History& history, std::size_t position) : history_(&history), position_(position) {}

  explicit operator bool() const { return history_ != nullptr; }
  HistoryEntry older() const;  // none for the oldest

  std::string_view text() const;  // the line as read; empty for a blank line
  bool ok() const;
  double value() const;

 private:
  const History* history_ = nullptr;
  std::size_t position_ = 0;  // 0 for the oldest entry
};

}  // namespace corvane
