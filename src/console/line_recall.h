#pragma once
// Up and Down in the console's input line: a walk through the lines entered before, newest first,
// that adds nothing to the history. Blank lines are passed over, as they have nothing to recall.
#include <cstddef>
#include <optional>
#include <string_view>

#include "console/history.h"

namespace corvane {

class LineRecall {
 public:
  // Up: the next older line; none (the input stays) when there is no older one.
  std::optional<std::string_view> older(const History& history);
  // Down: the next newer line, or the empty line past the newest; none (the input stays) when no
  // walk is under way.
  std::optional<std::string_view> newer(const History& history);
  // Enter and Esc: the next Up starts again from the newest line.
  void restart() { shown_.reset(); }

 private:
  std::optional<std::size_t> shown_;  // the position of the line the input shows
};

}  // namespace corvane
