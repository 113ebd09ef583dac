// Brent's minimum search on its own: precision where the function allows it, and a bound on the
// work where it does not.
#include "graph/brent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "counted_function.h"

namespace corvane {
namespace {

using test::Counted;

TEST(FindMinimum, FindsAParabolasVertexAndStaysWithinItsBound) {
  const BrentResult found = FindMinimum([](double x) { return (x - 0.3) * (x - 0.3) + 1; }, 0, 1, 0.5, 1.04, 0);
  EXPECT_NEAR(found.x, 0.3, 1e-8);
  EXPECT_DOUBLE_EQ(found.fx, 1);
  Counted wild{[](double x) { return std::sin(1 / x) * x; }};
  const BrentResult anyway = FindMinimum(wild.counting(), 1e-9, 0.01, 0.005, std::sin(200) * 0.005, 0);
  EXPECT_GT(anyway.x, 1e-9);
  EXPECT_LT(anyway.x, 0.01);
  EXPECT_LE(wild.calls, kMaxBrentIterations);
}

}  // namespace
}  // namespace corvane
