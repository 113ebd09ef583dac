/*
 * Chooses where a tool window goes inside the work area. ToolWindowRect first tries right of the
 * frame, then left of it, and returns at once if the window fits there. Otherwise it tries each
 * pairing of the candidate starts in x and y and keeps the place with the lowest cost, made of
 * three overlaps and a distance.
 */
#include "settings/tool_window_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace corvane {
namespace {

std::int64_t OverlapArea(const ScreenRect& a, const ScreenRect& b) {
  const std::int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  // Both signs are tested because rectangles apart in both directions would otherwise multiply two
  // negatives into a positive area.
  return width > 0 && height > 0 ? width * height : 0;
}

// The overlaps change slope only where an edge of the window meets an edge of a rectangle, so their
// least value lies at one of these starts (or at the work area's ends).
std::vector<int> CandidateStarts(int low, int high, int extent, std::initializer_list<std::pair<int, int>> spans) {
  std::vector<int> starts{low, high};
  // For an extent of 100 and a span from 300 to 500 the starts are 200, 300, 400 and 500, where
  // one window edge meets one span edge. Clamping keeps the window inside the area.
  for (const auto& [from, to] : spans)
    for (const int start : {from - extent, from, to - extent, to}) starts.push_back(std::clamp(start, low, high));
  return starts;
}

}  // namespace

ScreenRect ToolWindowRect(const ToolWindowScene& scene, Extent size) {
  const ScreenRect& area = scene.workArea;
  // Cutting the size to the area first keeps area.right - width from falling below area.left, as
  // std::clamp needs its bounds in order.
  const int width = std::clamp(size.width, 0, std::max(0, area.width()));
  const int height = std::clamp(size.height, 0, std::max(0, area.height()));
  const auto at = [&](int left, int top) { return ScreenRect{left, top, left + width, top + height}; };
  const int besideTop = std::clamp(scene.frame.top, area.top, area.bottom - height);
  // The second test rejects a frame lying wholly left of the area, beside which the window would
  // start outside it.
  if (scene.frame.right + width <= area.right && scene.frame.right >= area.left)
    return at(scene.frame.right, besideTop);
  if (scene.frame.left - width >= area.left && scene.frame.left <= area.right)
    return at(scene.frame.left - width, besideTop);

  const auto xs = CandidateStarts(area.left, area.right - width, width,
                                  {{scene.frame.left, scene.frame.right},
                                   {scene.panel.left, scene.panel.right},
                                   {scene.leftColumn.left, scene.leftColumn.right}});
  const auto ys = CandidateStarts(area.top, area.bottom - height, height,
                                  {{scene.frame.top, scene.frame.bottom},
                                   {scene.panel.top, scene.panel.bottom},
                                   {scene.leftColumn.top, scene.leftColumn.bottom}});
  const auto cost = [&](const ScreenRect& place) {
    const std::int64_t distance = std::abs(place.left - scene.frame.right) + std::abs(place.top - scene.frame.top);
    // Tuples compare from the first element on, so one pixel less over the panel outweighs any
    // overlap with the left column or the frame; distance only breaks ties.
    return std::make_tuple(OverlapArea(place, scene.panel), OverlapArea(place, scene.leftColumn),
                           OverlapArea(place, scene.frame), distance);
  };
  ScreenRect best = at(xs.front(), ys.front());
  auto bestCost = cost(best);
  for (const int x : xs)
    for (const int y : ys)
      if (const auto c = cost(at(x, y)); c < bestCost) best = at(x, y), bestCost = c;
  return best;
}

}  // namespace corvane
