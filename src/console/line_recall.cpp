/*
 * Walks the history by position for Up and Down, remembering the one shown so that the next key
 * goes on from there.
 */
#include "console/line_recall.h"

namespace corvane {

std::optional<std::string_view> LineRecall::older(const History& history) {
  // The test comes before the decrement, so position 0 or an empty history ends the loop without
  // wrapping.
  for (std::size_t position = shown_.value_or(history.size()); position-- > 0;) {
    if (!history.text(position).empty()) {
      shown_ = position;
      return history.text(position);
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> LineRecall::newer(const History& history) {
  if (!shown_) return std::nullopt;
  for (std::size_t position = *shown_ + 1; position < history.size(); ++position) {
    if (!history.text(position).empty()) {
      shown_ = position;
      return history.text(position);
    }
  }
  shown_.reset();
  return std::string_view();
}

}  // namespace corvane
