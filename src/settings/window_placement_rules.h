#pragma once
// Keeps a restored window reachable: on the screen, clear of the far edges of the work area, and
// large enough to grab.
#include <cstdint>
#include <optional>

namespace corvane {

constexpr std::int32_t kWorkAreaEdgeMargin = 20;
constexpr std::int32_t kMinimumWindowExtent = 20;

// A stored left or top edge: a negative one becomes 0, and so does one beyond the work area's
// right or bottom edge minus the margin, when that edge is known.
std::int32_t ClampWindowEdge(std::int32_t edge, std::optional<std::int32_t> workAreaFarEdge);

// A stored width or height below the minimum becomes the minimum.
std::int32_t ClampWindowExtent(std::int32_t extent);

}  // namespace corvane
