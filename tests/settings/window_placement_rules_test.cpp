#include "settings/window_placement_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace corvane {
namespace {

struct EdgeCase {
  std::int32_t edge;
  std::optional<std::int32_t> farEdge;
  std::int32_t expected;
};

TEST(ClampWindowEdge, KeepsTheWindowReachable) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const EdgeCase cases[] = {
      {0, 1280, 0},
      {100, 1280, 100},
      {-8, 1280, 0},            // dragged partly off the left of the screen
      {-1, std::nullopt, 0},    // negative is clamped even without a work area
      {kMin, 1280, 0},
      {1260, 1280, 1260},       // exactly the margin left of the far edge stays
      {1261, 1280, 0},          // 19 pixels left of it does not
      {1280, 1280, 0},
      {5000, 1280, 0},          // a monitor to the right of the primary one
      {5000, std::nullopt, 5000},  // no work area: only the negative clamp applies
      {0, 10, 0},               // a work area narrower than the margin keeps the origin
      {1, 10, 0},
      {kMax, kMax, 0},
      {5, kMin, 0},             // far edge at the bottom of the range must not wrap around
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClampWindowEdge(c.edge, c.farEdge), c.expected)
        << "edge " << c.edge << " far edge " << (c.farEdge ? *c.farEdge : -1);
  }
}

TEST(ClampWindowExtent, RaisesSmallSizesToTheMinimum) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {5, 20}, {0, 20}, {-30, 20}, {19, 20}, {20, 20}, {21, 21}, {800, 800},
      {std::numeric_limits<std::int32_t>::min(), 20},
  };
  for (const auto& [extent, expected] : cases) EXPECT_EQ(ClampWindowExtent(extent), expected) << extent;
}

}  // namespace
}  // namespace corvane
