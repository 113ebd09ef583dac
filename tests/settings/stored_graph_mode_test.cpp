/*
 * Checks that the three graph modes survive being read from a stored integer and that other
 * integers fall back to Rectangular.
 */
#include "settings/stored_graph_mode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "graph/graph_options.h"

namespace corvane {
namespace {

TEST(GraphModeFromStored, KeepsTheThreeModes) {
  for (const std::int32_t mode : {Rectangular, Parametric, Polar}) EXPECT_EQ(GraphModeFromStored(mode), mode);
}

TEST(GraphModeFromStored, ReadsAnythingElseAsRectangular) {
  // Values on both sides of the modes, with the 32-bit extremes to cover the whole range.
  const std::int32_t outside[] = {3, 7, -1, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()};
  for (const auto stored : outside) EXPECT_EQ(GraphModeFromStored(stored), Rectangular) << stored;
}

}  // namespace
}  // namespace corvane
