// The integrator against integrals known in closed form, and its refusals.
#include "graph/integral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graph/equation_function.h"

namespace corvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

Integral IntegralOf(const std::string& text, double from, double to) {
  EquationFunction f(GraphMode::Rectangular, AngleUnit::Radians, nullptr);
  EXPECT_TRUE(f.compile(text)) << text;
  return Integrate([&f](std::span<const double> xs, std::span<double> ys) { f.at(xs, ys); }, from, to);
}

struct KnownIntegral {
  const char* text;
  double from, to, value;
  double absolute;  // the integral of |f|
};

// Each converges to the closed form within its own error estimate, and that estimate is what the
// tolerance asks for (or the round-off level where the integral cancels).
TEST(Integrate, MeetsTheClosedFormsWithinItsErrorEstimate) {
  const KnownIntegral cases[] = {
      {"sin(x)", 0, kPi, 2, 2},
      {"sqrt(x)", 0, 1, 2.0 / 3, 2.0 / 3},  // an infinite slope at one end
      {"log(x)", 0, 1, -1, 1},              // an endpoint singularity
      {"exp(-x^2)", -10, 10, std::sqrt(kPi), std::sqrt(kPi)},
      {"sin(100*x)", 0, 10, (1 - std::cos(1000.0)) / 100, 20 / kPi},
      {"x^2", 3, 0, -9, 9},  // ends the other way round
      {"1/sqrt(abs(x))", -1, 2, 2 + 2 * std::sqrt(2.0), 2 + 2 * std::sqrt(2.0)},  // singular where no node falls
      {"sin(x)", -kPi, kPi, 0, 4},          // cancels to 0
      {"abs(x-0.3)", 0, 1, 0.29, 0.29},     // a kink
      {"floor(x)", 0, 3.5, 4.5, 4.5},       // jumps
      {"0", -1, 1, 0, 0},
  };
  for (const KnownIntegral& c : cases) {
    const Integral result = IntegralOf(c.text, c.from, c.to);
    ASSERT_TRUE(result.converged) << c.text;
    EXPECT_NEAR(result.value, c.value, result.error) << c.text;
    EXPECT_LE(result.error, std::max(kIntegralRelativeTolerance * std::fabs(c.value), kIntegralRoundOffShare * c.absolute))
        << c.text;
    EXPECT_LE(result.evaluations, kMaxIntegralEvaluations) << c.text;
  }
}

TEST(Integrate, EqualEndsGiveZeroWithoutEvaluating) {
  const Integral result = IntegralOf("1/x", 2, 2);
  EXPECT_TRUE(result.converged);
  EXPECT_EQ(result.value, 0);
  EXPECT_EQ(result.evaluations, 0u);
}

struct Divergent {
  const char* text;
  double from, to;
};

// A pole inside, a value that is not a number, an integral that grows without bound near an end,
// or an end that is no number: no value, and never more than the bound of evaluations.
TEST(Integrate, DoesNotConvergeAcrossPolesAndUndefinedValues) {
  const Divergent cases[] = {
      {"1/x", -1, 1},         // a node on the pole
      {"1/x", -1, 1.1},       // the pole between nodes
      {"1/x^2", -1, 2},
      {"1/x", 0, 1},          // an end on the pole: the integral grows without bound
      {"sqrt(x)", -1, 1},     // undefined on a part
      {"tan(x)", 0, 3},
      {"sin(1/x)", 1e-9, 1},  // finite, but oscillating more than the bound can follow
  };
  for (const Divergent& c : cases) {
    const Integral result = IntegralOf(c.text, c.from, c.to);
    EXPECT_FALSE(result.converged) << c.text;
    EXPECT_LE(result.evaluations, kMaxIntegralEvaluations) << c.text;
  }
  for (const double end : {INFINITY, -INFINITY, NAN}) EXPECT_FALSE(IntegralOf("1", 0, end).converged);
}

// Near the doubles' limit the sums overflow: no value rather than an infinite one.
TEST(Integrate, AnOverflowingIntegralIsNoValue) {
  const Integral result = IntegralOf("1", -1.7e308, 1.7e308);
  EXPECT_FALSE(result.converged);
  const Integral wide = IntegralOf("1", -1e307, 1e307);
  ASSERT_TRUE(wide.converged);
  EXPECT_DOUBLE_EQ(wide.value, 2e307);
}

}  // namespace
}  // namespace corvane
