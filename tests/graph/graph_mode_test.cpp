/*
 * Checks that GraphModeFromNumber undoes GraphModeNumber for the three modes and reads other
 * numbers, among them both ends of the 32-bit range, as Rectangular, so that no number yields an
 * invalid mode.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "graph/graph_options.h"

namespace corvane {
namespace {

TEST(GraphModeFromNumber, KeepsTheThreeModes) {
  for (const GraphMode mode : {GraphMode::Rectangular, GraphMode::Parametric, GraphMode::Polar})
    EXPECT_EQ(GraphModeFromNumber(GraphModeNumber(mode)), mode);
}

TEST(GraphModeFromNumber, ReadsAnythingElseAsRectangular) {
  const std::int32_t outside[] = {3, 7, -1, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()};
  for (const auto number : outside) EXPECT_EQ(GraphModeFromNumber(number), GraphMode::Rectangular) << number;
}

}  // namespace
}  // namespace corvane
