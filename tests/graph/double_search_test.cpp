// The searches on the doubles: neighbouring doubles reached within the bound whatever the
// magnitudes, exact zeros and undefined values met on the way.
#include "graph/double_search.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "counted_function.h"

namespace corvane {
namespace {

using test::Counted;

TEST(SplitDoubles, FindsTheBoundaryBetweenNeighbouringDoubles) {
  const DoublePair floorStart = SplitDoubles([](double x) { return std::floor(x) != 0; }, -0.05, 0.3);
  EXPECT_EQ(floorStart.high, 0);
  EXPECT_EQ(floorStart.low, -DBL_TRUE_MIN);
  EXPECT_TRUE(std::signbit(SplitDoubles([](double x) { return x < 0; }, -1, 1).high)) << "-0 lies just below 0";
  int calls = 0;
  const DoublePair far = SplitDoubles([&](double x) { return ++calls, x < 1e-300; }, -1e300, 1);
  EXPECT_EQ(far.high, 1e-300);
  EXPECT_EQ(NextDouble(far.low), far.high);
  EXPECT_LE(calls, kMaxDoubleHalvings);
}

struct SignChangeCase {
  const char* name;
  RealFunction f;
  double a, b;
};

// Neighbouring doubles with the signs kept, from brackets of any width, within the bound.
TEST(NarrowSignChange, EndsBetweenNeighbouringDoublesOfOppositeSigns) {
  const SignChangeCase cases[] = {
      {"sqrt(2)", [](double x) { return x * x - 2; }, 1, 2},
      {"steep", [](double x) { return 1e15 * (x * x - 2); }, 1, 2},
      {"pole of tan", [](double x) { return std::tan(x); }, 1.5, 1.6},
      {"wide", [](double x) { return x * x - 2; }, 0, 1e300},
      {"jump", [](double x) { return std::floor(x) + 0.5; }, -0.7, 0.3},
  };
  for (const SignChangeCase& c : cases) {
    Counted counted{c.f};
    const auto found = NarrowSignChange(counted.counting(), c.a, c.b, c.f(c.a), c.f(c.b));
    ASSERT_TRUE(found) << c.name;
    EXPECT_FALSE(found->exactZero) << c.name;
    EXPECT_EQ(NextDouble(found->low), found->high) << c.name;
    EXPECT_LT(found->fLow * found->fHigh, 0) << c.name;
    EXPECT_EQ(found->fLow, c.f(found->low)) << c.name;
    EXPECT_LE(counted.calls, kMaxDoubleHalvings) << c.name;
  }
}

TEST(NarrowSignChange, StopsAtAnExactZeroOrAtAValueThatIsNoNumber) {
  const auto cube = NarrowSignChange([](double x) { return (x - 1) * (x - 1) * (x - 1); }, 0, 3, -1, 8);
  ASSERT_TRUE(cube);
  EXPECT_TRUE(cube->exactZero);
  EXPECT_EQ(cube->low, 1);
  const auto holed = NarrowSignChange([](double x) { return x > 0.25 && x < 0.75 ? NAN : x - 0.5; }, 0, 1, -0.5, 0.5);
  EXPECT_FALSE(holed);
  // Infinite values keep their signs: 1/x narrows to -0 and 0.
  const auto reciprocal = NarrowSignChange([](double x) { return 1 / x; }, -0.3, 0.2, -1 / 0.3, 5);
  ASSERT_TRUE(reciprocal);
  EXPECT_EQ(reciprocal->fLow, -INFINITY);
  EXPECT_EQ(reciprocal->fHigh, INFINITY);
  EXPECT_FALSE(reciprocal->exactZero);
}

TEST(LeastDouble, FindsTheDoubleNearestAMinimumWithinTheBound) {
  Counted square{[](double x) { return (x - 0.1) * (x - 0.1); }};
  EXPECT_EQ(LeastDouble(square.counting(), 0.05, 0.2), 0.1);
  // Around 0 the doubles thin out and rounding leaves long runs of equal values; still the zero.
  const double zero = LeastDouble([](double x) { return x * x; }, -1e-10, 2e-10);
  EXPECT_EQ(zero * zero, 0);
  EXPECT_LE(square.calls, 2 * kMaxDoubleHalvings);
  // cos(x)^8 is least at the double nearest pi/2, far below its neighbours' values.
  const double nearest = std::acos(0.0);
  EXPECT_EQ(LeastDouble([](double x) { return std::pow(std::cos(x), 8); }, 1.5, 1.6), nearest);
  // A level stretch gives one of its doubles.
  const double level = LeastDouble([](double x) { return std::max(std::fabs(x), 0.25); }, -1, 1);
  EXPECT_LE(std::fabs(level), 0.25);
}

}  // namespace
}  // namespace corvane
