#include "settings/window_placement_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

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

// Work areas that start at the screen's origin and those beside a taskbar on the left, at the
// top, or both.
const ScreenRect kWorkAreas[] = {{0, 0, 1280, 1024}, {100, 0, 1280, 1024}, {0, 40, 1280, 1024},
                                 {64, 30, 1280, 1000}};

// The system reports a normal rectangle relative to the work area.
ScreenPoint AsTheSystemReports(ScreenPoint onScreen, const ScreenRect& area) {
  return {onScreen.x - area.left, onScreen.y - area.top};
}

TEST(RestoredWindowPosition, ARunThatDoesNotMoveAWindowStoresWhatItRead) {
  const ScreenPoint stored[] = {{0, 0}, {40, 50}, {300, 700}, {1000, 900}};
  for (const ScreenRect& area : kWorkAreas) {
    for (const ScreenPoint& at : stored) {
      const ScreenPoint onScreen = RestoredWindowPosition(at.x, at.y, area);
      EXPECT_EQ(onScreen, (ScreenPoint{area.left + at.x, area.top + at.y}));
      EXPECT_EQ(AsTheSystemReports(onScreen, area), at)
          << "work area from " << area.left << "," << area.top << ": " << at.x << "," << at.y;
    }
  }
}

TEST(RestoredWindowPosition, ClampsWithinTheWorkAreaWhereverItStarts) {
  for (const ScreenRect& area : kWorkAreas) {
    SCOPED_TRACE(std::to_string(area.left) + "," + std::to_string(area.top));
    const struct {
      ScreenPoint stored;
      ScreenPoint relative;  // where it comes back, relative to the work area
    } cases[] = {
        {{-8, 50}, {0, 50}},
        {{40, -300}, {40, 0}},
        {{area.width() - 20, area.height() - 20}, {area.width() - 20, area.height() - 20}},
        {{area.width() - 19, 50}, {0, 50}},
        {{40, area.height() - 19}, {40, 0}},
        {{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}, {0, 0}},
    };
    for (const auto& c : cases) {
      const ScreenPoint onScreen = RestoredWindowPosition(c.stored.x, c.stored.y, area);
      EXPECT_EQ(AsTheSystemReports(onScreen, area), c.relative)
          << "stored " << c.stored.x << "," << c.stored.y;
    }
  }
}

TEST(RestoredWindowPosition, WithoutAWorkAreaOnlyNegativeEdgesAreClamped) {
  EXPECT_EQ(RestoredWindowPosition(-8, 5000, std::nullopt), (ScreenPoint{0, 5000}));
  EXPECT_EQ(RestoredWindowPosition(40, -1, std::nullopt), (ScreenPoint{40, 0}));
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
