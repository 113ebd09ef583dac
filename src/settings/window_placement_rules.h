#pragma once
// Keeps a restored window reachable: on the screen, clear of the far edges of the work area, and
// large enough to grab.
#include <cstdint>
#include <optional>

#include "settings/screen_geometry.h"

namespace corvane {

constexpr std::int32_t kWorkAreaEdgeMargin = 20;
constexpr std::int32_t kMinimumWindowExtent = 20;

// A stored left or top edge, relative to the work area: a negative one becomes 0, and so does one
// beyond the work area's width or height (its far edge) minus the margin, when that is known.
std::int32_t ClampWindowEdge(std::int32_t edge, std::optional<std::int32_t> workAreaFarEdge);

// The screen position for a window whose stored normal rectangle starts at (x, y). The system
// reports that rectangle relative to the work area while windows move in screen coordinates, so
// each edge is clamped within the work area and then moved by the work area's origin. Without a
// work area the screen's origin stands in and only negative edges are clamped.
ScreenPoint RestoredWindowPosition(std::int32_t x, std::int32_t y,
                                   const std::optional<ScreenRect>& workArea);

// A stored width or height below the minimum becomes the minimum.
std::int32_t ClampWindowExtent(std::int32_t extent);

}  // namespace corvane
