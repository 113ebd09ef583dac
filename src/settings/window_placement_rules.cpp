/*
 * Turns stored window coordinates and extents into usable ones by replacing out-of-range values;
 * each axis is handled on its own, so a bad x leaves a good y alone.
 */
#include "settings/window_placement_rules.h"

namespace corvane {

std::int32_t ClampWindowEdge(std::int32_t edge, std::optional<std::int32_t> workAreaFarEdge) {
  if (edge < 0) return 0;
  // 64-bit so that a far edge near the bottom of the range cannot wrap.
  if (workAreaFarEdge && std::int64_t{edge} > std::int64_t{*workAreaFarEdge} - kWorkAreaEdgeMargin)
    return 0;
  return edge;
}

ScreenPoint RestoredWindowPosition(std::int32_t x, std::int32_t y,
                                   const std::optional<ScreenRect>& workArea) {
  if (!workArea) return {ClampWindowEdge(x, std::nullopt), ClampWindowEdge(y, std::nullopt)};
  // With left 100 and width 1000, x 980 gives 1080, but 981 becomes 0 and gives 100.
  return {workArea->left + ClampWindowEdge(x, workArea->width()),
          workArea->top + ClampWindowEdge(y, workArea->height())};
}

std::int32_t ClampWindowExtent(std::int32_t extent) {
  return extent < kMinimumWindowExtent ? kMinimumWindowExtent : extent;
}

}  // namespace corvane
