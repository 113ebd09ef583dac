// Brent's methods on their own: precision where the function allows it, and a bound on the work
// where it does not.
#include "graph/brent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvane {
namespace {

// A function that counts its evaluations.
struct Counted {
  RealFunction f;
  int calls = 0;
  RealFunction counting() {
    return [this](double x) {
      ++calls;
      return f(x);
    };
  }
};

TEST(FindRoot, ReachesNeighbouringDoublesOfASimpleRoot) {
  const double root = std::sqrt(2.0);
  const BrentResult found = FindRoot([](double x) { return x * x - 2; }, 1, 2, -1, 2);
  EXPECT_LE(std::fabs(found.x - root), 2 * std::numeric_limits<double>::epsilon() * root);
  const BrentResult atZero = FindRoot([](double x) { return std::sin(x); }, -0.3, 0.2, std::sin(-0.3), std::sin(0.2));
  EXPECT_LT(std::fabs(atZero.x), 1e-300);
}

TEST(FindRoot, AcrossAPoleEndsAtThePoleWithAHugeValue) {
  Counted tangent{[](double x) { return std::tan(x); }};
  const double a = 1.5, b = 1.6;
  const BrentResult found = FindRoot(tangent.counting(), a, b, std::tan(a), std::tan(b));
  EXPECT_NEAR(found.x, std::acos(0.0), 1e-12);
  EXPECT_GT(std::fabs(found.fx), 1e10);
  EXPECT_LE(tangent.calls, kMaxBrentIterations);
}

TEST(FindRoot, StopsAtANumberThatIsNotOne) {
  Counted holed{[](double x) { return x > 0.25 && x < 0.75 ? std::nan("") : x - 0.5; }};
  const BrentResult found = FindRoot(holed.counting(), 0, 1, -0.5, 0.5);
  EXPECT_FALSE(std::isnan(found.fx));
  EXPECT_LE(holed.calls, kMaxBrentIterations);
}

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

TEST(FindZeroStart, FindsExactlyWhereARunOfZerosBegins) {
  const double floorStart = FindZeroStart([](double x) { return std::floor(x); }, -0.05, 0.3);
  EXPECT_EQ(floorStart, 0);
  EXPECT_FALSE(std::signbit(floorStart)) << "not -0";
  EXPECT_EQ(FindZeroStart([](double x) { return x < 2.5 ? 1.0 : 0.0; }, 2, 3), 2.5);
  Counted counted{[](double x) { return x < 1e-300 ? 1.0 : 0.0; }};
  EXPECT_EQ(FindZeroStart(counted.counting(), -1e300, 1), 1e-300);
  EXPECT_LE(counted.calls, 64);
}

}  // namespace
}  // namespace corvane
