#pragma once
// The views a user has seen, for Previous View and Next View: every zoom, wheel turn, drag, box,
// fit, equal scale, reset and typed range leaves one.
#include <cstddef>
#include <optional>
#include <vector>

namespace corvane {

struct GraphView {
  double xMin = -10, xMax = 10, yMin = -10, yMax = 10;
  double tStart = -10, tStop = 10;
  bool operator==(const GraphView&) const = default;
};

class ViewHistory {
 public:
  static constexpr std::size_t kLimit = 50;

  // The view now shown. One equal to the current entry is not a new view; any other drops the
  // views a Previous stepped back over, and the oldest beyond the limit.
  void Remember(const GraphView& view);
  // The entry before or after the current one, which becomes current; none at either end.
  std::optional<GraphView> Back();
  std::optional<GraphView> Forward();

  std::size_t size() const { return views_.size(); }

 private:
  std::vector<GraphView> views_;
  std::size_t current_ = 0;  // index of the view shown; meaningless while views_ is empty
};

}  // namespace corvane
