/*
 * Keeps the views in one vector with an index at the current one, so stepping only moves the
 * index, while remembering a different view cuts off whatever lies after it.
 */
#include "graph/view_history.h"

namespace corvane {

void ViewHistory::Remember(const GraphView& view) {
  if (!views_.empty()) {
    // Returning before the resize keeps the later views within Forward's reach.
    if (views_[current_] == view) return;
    views_.resize(current_ + 1);
  }
  if (views_.size() == kLimit) views_.erase(views_.begin());
  views_.push_back(view);
  current_ = views_.size() - 1;
}

std::optional<GraphView> ViewHistory::Back() {
  if (views_.empty() || current_ == 0) return std::nullopt;
  return views_[--current_];
}

std::optional<GraphView> ViewHistory::Forward() {
  if (current_ + 1 >= views_.size()) return std::nullopt;
  return views_[++current_];
}

}  // namespace corvane
