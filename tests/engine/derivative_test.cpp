// Exact derivatives of equations called by reference, f'(x) and f''(x), against the derivatives
// written out by hand: to 1e-12 relative everywhere, bit for bit where the hand-written form
// computes the same way; single and batch evaluation give the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/derivative_rules.h"
#include "engine/expression.h"

namespace corvane {
namespace {

// Stands for a failed evaluation in Calculus::at, so a failure compares like an undefined value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.141592653589793;
// None of the points is an integer, which keeps floor, ceil and the like away from their jumps.
// The negative ones leave the domain of log and sqrt, and those beyond 1 in size leave that of
// arcsin. mod(7,x) does jump at some of them: 7/0.5 = 14 is whole, so both sides must be NaN
// there.
const std::vector<double> kPoints = {-3.7, -2.5, -1.3, -0.6, -0.25, 0.15, 0.5, 0.95, 1.4, 2.2, 3.1, 5.5};

// Comparing the bytes tells 0 from -0, which == does not. Any two NaNs count as the same, because
// their bits may differ without a difference in meaning.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// A context with the built-ins, the variable a = 1.5 and the reference f.
struct Calculus {
  explicit Calculus(const std::string& f, AngleUnit unit = AngleUnit::Radians) {
    // The unit is fixed here for the lifetime of the object, so a test that needs degrees builds
    // its own Calculus.
    registerBuiltins(context, unit);
    // Lets a case such as a*x^2 check that a variable other than x is treated as a constant.
    context.setVariable("a", 1.5);
    // When no reference can be made from the text, f stays undefined and a text that calls it
    // fails later, which evaluates() reports.
    if (auto reference = MakeReference(f, "x")) context.defineReference("f", std::move(*reference));
  }
  // The text at x, or NaN when it fails.
  double at(const std::string& text, double x) {
    Expression expression(context);
    // The text reads x from the context, so it has to be set before evaluation. Each call replaces
    // the value of the previous one.
    context.setVariable("x", x);
    return expression.compile(text) && expression.evaluate() ? expression.result() : kNaN;
  }
  // Separates a failure from an undefined value, which at() merges into NaN: this returns true for
  // a text that evaluates to NaN.
  bool evaluates(const std::string& text) {
    Expression expression(context);
    context.setVariable("x", 0.5);
    return expression.compile(text) && expression.evaluate();
  }
  EvalContext context;
};

::testing::AssertionResult Agree(double derived, double written, bool bits) {
  if (!std::isfinite(written) || !std::isfinite(derived)) {
    // Outside the finite numbers a tolerance means nothing: NaN has to meet NaN, and an infinity
    // has to meet the same infinity.
    if (std::isnan(written) == std::isnan(derived) && (std::isnan(written) || derived == written)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << derived << " against " << written;
  }
  // The tolerance scales with the larger of the two magnitudes. If one side is 0, the other must
  // be 0 as well, since a nonzero value always exceeds 1e-12 of itself.
  if (bits ? SameBits(derived, written)
           : std::fabs(derived - written) <= 1e-12 * std::max(std::fabs(derived), std::fabs(written))) {
    return ::testing::AssertionSuccess();
  }
  // Seventeen digits are enough to tell any two different doubles apart, so a difference in the
  // last bit is visible in the message.
  return ::testing::AssertionFailure() << std::setprecision(17) << derived << " against " << written;
}

// Both texts are evaluated by the engine in the same context, so the hand-written form may use a
// and the built-ins.
struct DerivativeCase {
  std::string function;
  std::string derivative;  // written out by hand
  bool sameBits = false;   // the hand-written form computes what the rules compute
};

class Derivatives : public ::testing::TestWithParam<DerivativeCase> {};

TEST_P(Derivatives, AgreeWithTheFormWrittenOut) {
  const DerivativeCase& c = GetParam();
  Calculus calculus(c.function);
  // Needed for rows whose derivative is undefined everywhere, such as fact(x): without it, a
  // derivative that failed to evaluate would also give NaN and agree.
  ASSERT_TRUE(calculus.evaluates("f'(x)")) << c.function;
  for (const double x : kPoints) {
    EXPECT_TRUE(Agree(calculus.at("f'(x)", x), calculus.at(c.derivative, x), c.sameBits))
        << "(" << c.function << ")' at " << x;
  }
}

// An if without a third argument gives NaN when its condition is false. The hand-written forms use
// this to leave out points outside the domain: 1/x alone is finite at -0.6, but log(x) has no
// derivative there. A comparison yields 1 or 0 and so has slope 0 away from its boundary. For
// min(x,2)+max(x^2,1) at 1.4 both conditions hold and the slope is 1 + 2.8 = 3.8.
INSTANTIATE_TEST_SUITE_P(
    Rules, Derivatives,
    ::testing::Values(
        DerivativeCase{"x^2+3*x+1", "2*x+3", true}, DerivativeCase{"sin(x)", "cos(x)", true},
        DerivativeCase{"cos(x)", "-sin(x)", true}, DerivativeCase{"tan(x)", "1/cos(x)^2", true},
        DerivativeCase{"exp(x)", "exp(x)", true}, DerivativeCase{"log(x)", "if(x>0, 1/x)", true},
        DerivativeCase{"ln(x)", "if(x>0, 1/x)", true}, DerivativeCase{"sqrt(x)", "if(x>0, 1/(2*sqrt(x)))", true},
        DerivativeCase{"x^3", "3*x^2", true}, DerivativeCase{"1/x", "-1/x^2", true},
        DerivativeCase{"2^x", "2^x*log(2)", true}, DerivativeCase{"a*x^2", "a*(2*x)", true},
        DerivativeCase{"sin(x)*cos(x)", "cos(x)*cos(x)-sin(x)*sin(x)"},
        DerivativeCase{"x*exp(x)", "exp(x)+x*exp(x)"}, DerivativeCase{"sin(x)/x", "(cos(x)*x-sin(x))/x^2"},
        DerivativeCase{"sin(x^2)", "cos(x^2)*2*x"}, DerivativeCase{"exp(sin(x))", "exp(sin(x))*cos(x)"},
        DerivativeCase{"sin(sin(sin(x)))", "cos(sin(sin(x)))*cos(sin(x))*cos(x)"},
        DerivativeCase{"x^x", "if(x>0, x^x*(log(x)+1))"}, DerivativeCase{"x^sin(x)", "if(x>0, x^sin(x)*(cos(x)*log(x)+sin(x)/x))"},
        DerivativeCase{"abs(x)", "sign(x)", true}, DerivativeCase{"arctan(x)", "1/(1+x^2)", true},
        DerivativeCase{"arcsin(x)", "1/sqrt(1-x^2)", true}, DerivativeCase{"arccos(x)", "-1/sqrt(1-x^2)", true},
        DerivativeCase{"sinh(x)", "cosh(x)", true}, DerivativeCase{"cosh(x)", "sinh(x)", true},
        DerivativeCase{"tanh(x)", "1-tanh(x)^2", true}, DerivativeCase{"log10(x)", "if(x>0, 1/(x*log(10)))", true},
        DerivativeCase{"log2(x)", "if(x>0, 1/(x*log(2)))", true}, DerivativeCase{"cbrt(x)", "1/(3*cbrt(x)^2)", true},
        DerivativeCase{"arctan2(sin(x),cos(x))", "1"}, DerivativeCase{"hypot(x,3)", "x/hypot(x,3)"},
        DerivativeCase{"sec(x)", "sec(x)*tan(x)", true}, DerivativeCase{"csc(x)", "-csc(x)*cot(x)"},
        DerivativeCase{"cot(x)", "-1/sin(x)^2", true}, DerivativeCase{"arcsinh(x)", "1/sqrt(x^2+1)", true},
        DerivativeCase{"arccosh(x)", "if(x>1, 1/sqrt(x^2-1))", true}, DerivativeCase{"arctanh(x)", "if(abs(x)<1, 1/(1-x^2))"},
        DerivativeCase{"mod(x,3)", "1", true}, DerivativeCase{"mod(7,x)", "if(7/x != trunc(7/x), -trunc(7/x))"},
        DerivativeCase{"mod(x^2,x)", "2*x-trunc(x^2/x)"}, DerivativeCase{"floor(x)*x", "floor(x)", true},
        DerivativeCase{"ceil(x)+trunc(x)+sign(x)+round(x/4)", "0"},
        DerivativeCase{"if(x>0, x^2, -x)", "if(x>0, 2*x, -1)", true}, DerivativeCase{"if(x>0, sqrt(x))", "if(x>0, 1/(2*sqrt(x)))", true},
        DerivativeCase{"min(x,2)+max(x^2,1)", "if(x<2,1,0)+if(x^2>1,2*x,0)"},
        DerivativeCase{"(x>1)*x^2", "(x>1)*(2*x)"}, DerivativeCase{"-2<x<1", "0"},
        DerivativeCase{"(x+1)^3*(x-2)^2", "3*(x+1)^2*(x-2)^2+(x+1)^3*2*(x-2)"},
        DerivativeCase{"sqrt(abs(x))*exp(-x^2/10)",
                       "sign(x)/(2*sqrt(abs(x)))*exp(-x^2/10)+sqrt(abs(x))*exp(-x^2/10)*(-2*x/10)"},
        DerivativeCase{"((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))^2",
                       "2*((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))*((((x-1)+(x+1))*(x+3)+((x+1)*(x-1)+2))*(x*x+1)-"
                       "(((x+1)*(x-1)+2)*(x+3)-4)*2*x)/(x*x+1)^2"},
        DerivativeCase{"e^(-x^2)", "-2*x*e^(-x^2)"}, DerivativeCase{"fact(x)", "if(0, 0)"}));

struct SecondCase {
  std::string function;
  std::string second;
};

class SecondDerivatives : public ::testing::TestWithParam<SecondCase> {};

// Always uses the relative tolerance. No separate check for failure is needed, since each
// hand-written form is finite at the positive points and a failed f''(x) would meet it as NaN.
TEST_P(SecondDerivatives, AgreeWithTheFormWrittenOut) {
  const SecondCase& c = GetParam();
  Calculus calculus(c.function);
  for (const double x : kPoints) {
    EXPECT_TRUE(Agree(calculus.at("f''(x)", x), calculus.at(c.second, x), false)) << "(" << c.function << ")'' at " << x;
  }
}

// The row x^2*(x>0) expects 2*(x>0): the comparison acts as a constant factor of 1 or 0 on either
// side of the boundary.
INSTANTIATE_TEST_SUITE_P(Rules, SecondDerivatives,
                         ::testing::Values(SecondCase{"x^3", "6*x"}, SecondCase{"sin(x)", "-sin(x)"},
                                           SecondCase{"log(x)", "if(x>0, -1/x^2)"},
                                           SecondCase{"sqrt(x)", "if(x>0, -1/(4*x*sqrt(x)))"},
                                           SecondCase{"exp(x^2)", "exp(x^2)*(4*x^2+2)"},
                                           SecondCase{"tan(x)", "2*tan(x)/cos(x)^2"},
                                           SecondCase{"x^x", "if(x>0, x^x*((log(x)+1)^2+1/x))"},
                                           SecondCase{"abs(x)^3", "6*abs(x)"},
                                           SecondCase{"floor(x)", "0"}, SecondCase{"x^2*(x>0)", "2*(x>0)"}));

// Where the function is not defined, or jumps, its derivative is undefined.
TEST(Derivatives, AreUndefinedAtJumpsAndOutsideTheDomain) {
  struct Point {
    std::string function;
    double x;
  };
  // Each point lies on a jump or on or beyond the edge of a domain. mod(x,2) jumps at 4 because
  // 4/2 is whole and not 0, and sqrt at 0 must give NaN, not an infinite slope. Both fact and
  // gamma are undefined here at the points given.
  for (const Point& p : std::vector<Point>{{"floor(x)", 2}, {"ceil(x)", -1}, {"round(x)", 0.5}, {"round(x)", -1.5},
                                           {"trunc(x)", 3}, {"sign(x)", 0}, {"x<1", 1}, {"x==2", 2},
                                           {"mod(x,2)", 4}, {"sqrt(x)", 0}, {"sqrt(x)", -1}, {"log(x)", 0},
                                           {"log(x)", -2}, {"arccosh(x)", 1}, {"arctanh(x)", 1},
                                           {"if(x>0, x)", -1}, {"fact(x)", 3}, {"gamma(x)", -2}}) {
    Calculus calculus(p.function);
    EXPECT_TRUE(std::isnan(calculus.at("f'(x)", p.x))) << "(" << p.function << ")' at " << p.x;
  }
  // trunc and fmod are continuous at 0, and abs has the slope sign(0) = 0 there.
  struct Slope {
    std::string function;
    double x, slope;
  };
  // mod(x,2) equals x near 0 on both sides, hence the slope 1 there, although 0/2 is whole.
  for (const Slope& s : std::vector<Slope>{{"trunc(x)", 0, 0}, {"abs(x)", 0, 0}, {"mod(x,2)", 0, 1}, {"floor(x)", 0.5, 0}}) {
    EXPECT_EQ(Calculus(s.function).at("f'(x)", s.x), s.slope) << "(" << s.function << ")' at " << s.x;
  }
}

// The derivative of gamma is gamma times digamma. As gamma is 1 at both 1 and 2, the first two
// checks read digamma directly: about -0.5772 and 0.4228.
TEST(Derivatives, OfGammaUseDigammaAndTrigamma) {
  constexpr double kEulerGamma = 0.5772156649015329;
  Calculus gamma("gamma(x)");
  EXPECT_NEAR(gamma.at("f'(x)", 1), -kEulerGamma, 1e-15);
  EXPECT_NEAR(gamma.at("f'(x)", 2), 1 - kEulerGamma, 1e-15);
  // Digamma at one half is -gamma - 2 log 2, about -1.9635. Times tgamma(0.5), about 1.7725, the
  // slope is near -3.480.
  EXPECT_NEAR(gamma.at("f'(x)", 0.5), std::tgamma(0.5) * (-kEulerGamma - 2 * std::log(2.0)), 1e-14);
  // gamma''(1) = gamma^2 + pi^2/6.
  EXPECT_NEAR(gamma.at("f''(x)", 1), kEulerGamma * kEulerGamma + kPi * kPi / 6, 1e-14);
  // Reflected: digamma(-0.5) = digamma(1.5) - pi cot(-pi/2) = 2 - gamma - 2 log 2.
  EXPECT_NEAR(gamma.at("f'(x)", -0.5) / std::tgamma(-0.5), 2 - kEulerGamma - 2 * std::log(2.0), 1e-14);
}

// The factor depends on which side the angle is. For sine it is the argument, so the slope at 60
// is 0.5 * pi/180, about 0.00873; for the inverse it is the result, so the slope at 1 is 0.5 *
// 180/pi, about 28.65.
TEST(Derivatives, InDegreesCarryTheFactorOfTheUnit) {
  Calculus sine("sin(x)", AngleUnit::Degrees), inverse("arctan(x)", AngleUnit::Degrees);
  EXPECT_NEAR(sine.at("f'(x)", 60), 0.5 * kPi / 180, 1e-17);
  EXPECT_NEAR(inverse.at("f'(x)", 1), 0.5 * 180 / kPi, 1e-13);
}

TEST(Derivatives, EveryFunctionOfTheLanguageHasARule) {
  for (const Builtin& builtin : Builtins()) {
    if (builtin.routine.arity == 0) continue;  // a constant
    // Looks up the rule by name only, so adding a built-in with arguments and no rule fails here.
    // Whether a rule is right is left to the tables above.
    EXPECT_TRUE(HasDerivativeRule(builtin.name)) << builtin.name;
  }
}

// A derivative runs as any expression: batch and single give the same bits.
TEST(Derivatives, BatchAndSingleEvaluationsGiveTheSameBits) {
  // The functions include branches, undefined regions and jumps, where a batch would most easily
  // depart from a single evaluation.
  for (const std::string f : {"sin(x)*cos(x/2)+x", "x^x", "if(x>0, sqrt(x), -x)", "mod(floor(x*10),3)-1"}) {
    for (const std::string text : {"f'(x)", "f''(x)"}) {
      Calculus calculus(f);
      std::vector<double> xs;
      // Runs from -4 to about 4.10, so one batch mixes points inside and outside the domain of x^x
      // and takes both branches of the if.
      for (int i = 0; i < 300; ++i) xs.push_back(-4 + i * 0.0271);
      // Sized beforehand to give the batch one slot per input; the results are matched with xs by
      // index.
      std::vector<double> batch(xs.size());
      Expression expression(calculus.context);
      ASSERT_TRUE(expression.compile(text));
      ASSERT_TRUE(expression.evaluateBatch("x", xs, batch));
      for (std::size_t i = 0; i < xs.size(); ++i) {
        ASSERT_TRUE(SameBits(batch[i], calculus.at(text, xs[i]))) << text << " of " << f << " at " << xs[i];
      }
    }
  }
}

}  // namespace
}  // namespace corvane
