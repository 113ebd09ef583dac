// The steps an expression runs are fused and its numbers folded ahead of the run; what it
// computes must stay the plain arithmetic of its tokens, rounding for rounding, in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/builtins.h"
#include "engine/expression.h"

namespace corvane {
namespace {

// These sixteen digits already read back as the double nearest to pi, so the cases built on them
// can demand the very bits that pi() yields.
constexpr double kPi = 3.141592653589793;

// Bit for bit, zeros and infinities with their signs; a NaN only as a NaN, since which operand's
// NaN a product or sum of two NaNs passes on is the compiler's choice of instruction operands.
bool Same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// An exponent of exactly 2 is expected as one product, not as a pow call, and this holds for an
// exponent known only at run time: "y^x" at x = 2 must give -2.5 * -2.5 = 6.25 by multiplying.
// Other exponents go to pow.
double Power(double a, double b) { return b == 2 ? a * a : std::pow(a, b); }

// The lambdas capture nothing, so they convert to the plain function pointer. Each must keep the
// order of operations the engine uses, since regrouping a sum or product can change its last bit.
struct PlainCase {
  const char* text;
  double (*plain)(double x, double y);  // the same arithmetic written out
};

// Folding may join constants only where the tokens already meet in that order. "1+2+x" may become
// 3+x, but "x+1+2" may not become x+3: at x = 1e16 the steps round to 1e16 and then 1e16+2, while
// adding 3 at once gives 1e16+4. The last entries leave extra values on the stack; in
// "(9,x,y,mod())*" mod takes x and y, and the product then takes 9 and the remainder.
const PlainCase kCases[] = {
    {"x^2+3*x+1", [](double x, double) { return x * x + 3 * x + 1; }},
    {"x*x", [](double x, double) { return x * x; }},
    {"x^y", [](double x, double y) { return Power(x, y); }},
    {"y^x", [](double x, double y) { return Power(y, x); }},
    {"2^x", [](double x, double) { return std::pow(2, x); }},
    {"x^3", [](double x, double) { return std::pow(x, 3); }},
    {"x^2^x", [](double x, double) { return Power(x * x, x); }},
    {"3*x", [](double x, double) { return 3 * x; }},
    {"x*3", [](double x, double) { return x * 3; }},
    {"x*y", [](double x, double y) { return x * y; }},
    {"y*x-x", [](double x, double y) { return y * x - x; }},
    {"-x", [](double x, double) { return x * -1; }},
    {"+x", [](double x, double) { return x; }},
    {"x-y/x", [](double x, double y) { return x - y / x; }},
    {"y-3*x", [](double x, double y) { return y - 3 * x; }},
    {"y+x*0.1", [](double x, double y) { return y + x * 0.1; }},
    {"x+1+2", [](double x, double) { return (x + 1) + 2; }},
    {"1+2+x", [](double x, double) { return 3 + x; }},
    {"x*0.1*3", [](double x, double) { return (x * 0.1) * 3; }},
    {"-(2*3)*x", [](double x, double) { return -6 * x; }},
    {"2*pi()*x", [](double x, double) { return (2 * kPi) * x; }},
    {"x/2/y", [](double x, double y) { return x / 2 / y; }},
    {"1/x+y", [](double x, double y) { return 1 / x + y; }},
    {"mod(x,3)", [](double x, double) { return std::fmod(x, 3); }},
    {"mod(3,x)", [](double x, double) { return std::fmod(3, x); }},
    {"mod(x,y)", [](double x, double y) { return std::fmod(x, y); }},
    {"arctan2(x,0)", [](double x, double) { return std::atan2(x, 0); }},
    {"arctan2(0,x)", [](double x, double) { return std::atan2(0, x); }},
    {"y+sin(x)", [](double x, double y) { return y + std::sin(x); }},
    {"y-cos(x)*2", [](double x, double y) { return y - std::cos(x) * 2; }},
    {"y*exp(x)", [](double x, double y) { return y * std::exp(x); }},
    {"y/tanh(x)", [](double x, double y) { return y / std::tanh(x); }},
    {"y^abs(x)", [](double x, double y) { return Power(y, std::fabs(x)); }},
    {"arctan2(y,sin(x))", [](double x, double y) { return std::atan2(y, std::sin(x)); }},
    {"mod(x,floor(y))", [](double x, double y) { return std::fmod(x, std::floor(y)); }},
    {"x+sin(y)-y*x", [](double x, double y) { return x + std::sin(y) - y * x; }},
    {"sin(x)*cos(x/2)+x", [](double x, double) { return std::sin(x) * std::cos(x / 2) + x; }},
    {"sqrt(abs(x))*exp(-x^2/10)", [](double x, double) { return std::sqrt(std::fabs(x)) * std::exp(x * x * -1 / 10); }},
    {"mod(floor(x*10),3)-1", [](double x, double) { return std::fmod(std::floor(x * 10), 3) - 1; }},
    {"((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))^2",
     [](double x, double) {
       // The quotient is named once so that its square is a product, as Power does for 2. At x = 1
       // it is (2*0+2)*4-4 = 4 over 2, so 2, and the result is 4.
       const double q = ((((x + 1) * (x - 1) + 2) * (x + 3) - 4) / (x * x + 1));
       return q * q;
     }},
    {"arctan2(sin(x),cos(x))+tanh(x)", [](double x, double) { return std::atan2(std::sin(x), std::cos(x)) + std::tanh(x); }},
    {"abs(floor(ceil(sqrt(log(exp(tan(arcsin(arccos(arctan(sinh(cosh(x))))))))))))",
     [](double x, double) {
       // Twelve one-argument calls in a row. At x = 0 the chain stays within every domain and ends
       // in 1; at x = 1 arctan already exceeds 1, so arccos gives NaN and the rest must pass it
       // on.
       return std::fabs(std::floor(std::ceil(std::sqrt(std::log(std::exp(std::tan(
           std::asin(std::acos(std::atan(std::sinh(std::cosh(x))))))))))));
     }},
    {"sin(1,x)", [](double x, double) { return std::sin(x); }},
    {"sin(x,2)+10", [](double, double) { return std::sin(2) + 10; }},
    {"pi(x)*x", [](double x, double) { return kPi * x; }},
    {"x 2", [](double, double) { return 2.0; }},
    {"(1,x)", [](double x, double) { return x; }},
    {"(x+1", [](double x, double) { return x + 1; }},
    {"2(x)", [](double x, double) { return 2 * x; }},
    {"(9,x,y,mod())*", [](double x, double y) { return 9 * std::fmod(x, y); }},
};

// Each text is compiled once and then run for all the values of x, so whatever an expression
// remembers from its first run must still hold for the later ones. The variable x does not exist
// when the first text is compiled; it is set before the first evaluation.
TEST(EvaluationPaths, FusedStepsComputeThePlainArithmetic) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The values are chosen for their edges: both zeros, 1e16 where neighbouring doubles lie 2
  // apart, 1e308 whose square overflows, the subnormal -1e-310, and the infinities and NaN.
  const double xs[] = {0.0, -0.0, 1.0, -1.0, 2.0, 0.1, -7.25, 1e16, 1e308, -1e-310, inf, -inf, nan};
  EvalContext context;
  registerBuiltins(context);
  ASSERT_TRUE(context.setVariable("y", -2.5));
  for (const PlainCase& c : kCases) {
    Expression expression(context);
    ASSERT_TRUE(expression.compile(c.text)) << c.text;
    for (const double x : xs) {
      ASSERT_TRUE(context.setVariable("x", x));
      ASSERT_TRUE(expression.evaluate()) << c.text;
      // The second argument must equal the y set in the context above, or the two sides compute
      // different things.
      const double plain = c.plain(x, -2.5);
      EXPECT_TRUE(Same(expression.result(), plain))
          << c.text << " at x = " << x << ": " << expression.result() << ", plainly " << plain;
    }
  }
}

// No second compile takes place: the expression that failed for want of a variable has to recover
// by itself once the variable exists, and then follow both variables, from 1+10 = 11 to 9+0.5 =
// 9.5.
TEST(EvaluationPaths, AVerifiedExpressionFollowsItsVariables) {
  EvalContext context;
  registerBuiltins(context);
  ASSERT_TRUE(context.setVariable("x", 1));
  Expression expression(context);
  ASSERT_TRUE(expression.compile("x^2+late"));
  EXPECT_FALSE(expression.evaluate());  // late is missing
  ASSERT_TRUE(context.setVariable("late", 10));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 11);
  ASSERT_TRUE(context.setVariable("x", 3));
  ASSERT_TRUE(context.setVariable("late", 0.5));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 9.5);
}

TEST(EvaluationPaths, AFunctionRegisteredLateIsCalledWithItsArity) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("x", 3));
  Expression expression(context);
  // The call is written without arguments and its function is still unknown, yet compile must
  // accept it. Once registered, it takes 10 and 3 from the stack, leaves 1003, and the trailing
  // minus computes 1 - 1003 = -1002.
  ASSERT_TRUE(expression.compile("(1,10,x,late())-"));
  EXPECT_FALSE(expression.evaluate());
  // The unary plus turns the lambda into a plain function pointer; its two parameters are the only
  // statement of the arity here.
  context.registerFunction("late", +[](double a, double b) { return a * 100 + b; });
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 1 - (10 * 100 + 3));  // it took the two values nearest the top
}

TEST(EvaluationPaths, AssignmentsStoreWhatTheStepsCompute) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  ASSERT_TRUE(expression.compile("v = mod(7,3)*pi()"));
  ASSERT_TRUE(expression.evaluate());
  ASSERT_NE(context.findVariable("v"), nullptr);
  EXPECT_EQ(context.findVariable("v")->value, std::fmod(7.0, 3.0) * kPi);
  // The same Expression takes a new text, and the name now belongs to a built-in function, so
  // evaluation must report failure without creating a variable.
  ASSERT_TRUE(expression.compile("cos = 2*3"));
  EXPECT_FALSE(expression.evaluate());
  EXPECT_EQ(expression.result(), 6);  // a refused assignment keeps its value
  EXPECT_EQ(context.findVariable("cos"), nullptr);
}

}  // namespace
}  // namespace corvane
