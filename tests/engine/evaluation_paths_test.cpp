// An expression whose symbols all exist and whose routines are built-ins runs without per-step
// checks; any other takes the checked run. Both must give the same outcome.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/builtins.h"
#include "engine/expression.h"

namespace corvane {
namespace {

constexpr std::array<const char*, 18> kBuiltinNames = {
    "abs", "floor", "ceil", "mod", "sqrt", "log", "exp", "sin", "cos",
    "tan", "arcsin", "arccos", "arctan", "arctan2", "sinh", "cosh", "tanh", "pi"};

EvalContext& BuiltinContext() {
  static EvalContext context;
  static const bool filled = (registerBuiltins(context), true);
  (void)filled;
  return context;
}

// The same arithmetic as the built-in of that name, through a routine whose arity the
// evaluator cannot know ahead, so every expression using it takes the checked run.
template <std::size_t I>
bool Forward(double* out, double* base, double** top) {
  return BuiltinContext().callFunction(kBuiltinNames[I], *out, base, *top);
}

template <std::size_t... I>
void RegisterForwarders(EvalContext& context, std::index_sequence<I...>) {
  (context.registerFunction(kBuiltinNames[I], Forward<I>), ...);
}

// Bit for bit, zeros and infinities with their signs; a NaN only as a NaN, since which operand's
// NaN a product or sum of two NaNs passes on is the compiler's choice of instruction operands.
bool Same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Outcome {
  bool ok;
  double result;
};

Outcome EvaluateWithX(EvalContext& context, const std::string& text, double x) {
  context.setVariable("x", x);
  context.setVariable("y", -2.5);
  Expression expression(context);
  if (!expression.compile(text)) return {false, 0};
  const bool ok = expression.evaluate();
  return {ok, expression.result()};
}

TEST(EvaluationPaths, VerifiedAndCheckedRunsAgreeBitForBit) {
  const char* texts[] = {
      "x^2+3*x+1", "sin(x)*cos(x/2)+x", "sqrt(abs(x))*exp(-x^2/10)", "mod(floor(x*10),3)-1",
      "((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))^2", "arctan2(sin(x),cos(x))+tanh(x)",
      "x^y", "y^x", "x^2^x", "2^x", "3*x", "x*3", "x*y", "y*x", "-x", "--x", "+x", "x-y/x",
      "mod(x,3)", "mod(3,x)", "mod(x,y)", "arctan2(x,0)", "arctan2(0,x)", "pi()", "pi(5)", "pi()*x",
      "sin(1,x)", "sin(x,2)+10", "sin()", "mod(7)", "arctan2(1)", "1+", "2^-2", "x 2", "(1,x)",
      "(x+1", "2(x)", "y = x*2", "sin = x", "3 = 4", "", "undefined+x", "x+undefined", "f(x)",
      "abs(floor(ceil(sqrt(log(exp(tan(arcsin(arccos(arctan(sinh(cosh(x))))))))))))"};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double xs[] = {0.0, -0.0, 1.0, -1.0, 2.0, 0.1, -7.25, 1e308, -1e-310, inf, -inf, nan, -nan};
  EvalContext verified;
  registerBuiltins(verified);
  EvalContext checked;
  RegisterForwarders(checked, std::make_index_sequence<kBuiltinNames.size()>());
  for (const char* text : texts) {
    for (double x : xs) {
      const Outcome fast = EvaluateWithX(verified, text, x);
      const Outcome slow = EvaluateWithX(checked, text, x);
      EXPECT_EQ(fast.ok, slow.ok) << text << " at x = " << x;
      EXPECT_TRUE(Same(fast.result, slow.result))
          << text << " at x = " << x << ": " << fast.result << " and " << slow.result;
    }
  }
}

TEST(EvaluationPaths, AVerifiedExpressionFollowsItsVariables) {
  EvalContext context;
  registerBuiltins(context);
  ASSERT_TRUE(context.setVariable("x", 1));
  Expression expression(context);
  ASSERT_TRUE(expression.compile("x^2+late"));
  EXPECT_FALSE(expression.evaluate());  // late is missing: the checked run fails
  ASSERT_TRUE(context.setVariable("late", 10));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 11);
  ASSERT_TRUE(context.setVariable("x", 3));
  ASSERT_TRUE(context.setVariable("late", 0.5));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 9.5);
}

TEST(EvaluationPaths, AssignmentsStoreWhatEitherRunComputes) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  ASSERT_TRUE(expression.compile("v = mod(7,3)*pi()"));
  ASSERT_TRUE(expression.evaluate());
  double v = 0;
  ASSERT_TRUE(context.getVariable("v", v));
  EXPECT_EQ(v, std::fmod(7.0, 3.0) * 3.141592653589793);
  ASSERT_TRUE(expression.compile("pi = 2*3"));
  EXPECT_FALSE(expression.evaluate());
  EXPECT_EQ(expression.result(), 6);  // a refused assignment keeps its value
  EXPECT_EQ(context.findVariable("pi"), nullptr);
}

}  // namespace
}  // namespace corvane
