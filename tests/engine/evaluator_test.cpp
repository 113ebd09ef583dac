/*
 * Formula texts are compiled and evaluated here, and the outcome is held against an exact value,
 * an infinity, NaN or a failure. The table tests give each text a fresh context with the
 * built-ins, so their lines cannot influence one another. The tests on the fixture share one
 * context within a test, so the order of their lines matters: an assignment is visible to what
 * follows. Several of them compile an Expression once and evaluate it repeatedly while variables
 * or functions change in its context. A failure can come from compile or from evaluate, and the
 * result stays readable after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/evaluation_checks.h"

namespace corvane {
namespace {

using testing::EvaluatesTo;
using testing::Expected;
using testing::Fails;
using testing::MinusInfinity;
using testing::NotANumber;
using testing::PlusInfinity;
using testing::Value;

struct EvalCase {
  std::string text;
  Expected expected;
};

// No tolerance is asked for, so 0.1+0.2 must come out as 0.30000000000000004 and not as 0.3.
// Powers associate to the left, which makes 2^3^2 equal (2^3)^2 = 64 rather than 512, and a
// leading minus applies after the power, so -2^2 is -4.
TEST(Evaluate, ComputesArithmetic) {
  const EvalCase cases[] = {
      {"1+2*3", Value(7)},
      {"(1+2)*3", Value(9)},
      {"10-4-3", Value(3)},
      {"2^3^2", Value(64)},
      {"-2^2", Value(-4)},
      {"2 * -3", Value(-6)},
      {"2^(-2)", Value(0.25)},
      {"7/2", Value(3.5)},
      {"+2", Value(2)},
      {"-(1-3)", Value(2)},
      {"((((1))))", Value(1)},
      {"0.1+0.2", Value(0.30000000000000004)},
      {"1/3", Value(1.0 / 3.0)},
      {".5*4", Value(2)},
      {"5.-.", Value(5)},
      {"10^20", Value(1e20)},
      {"2^0.5", Value(1.4142135623730951)},
      {"1-(-1)", Value(2)},
      {"3-2", Value(1)},
      {"1+-2", Value(-1)},
  };
  for (const EvalCase& c : cases) EXPECT_TRUE(EvaluatesTo(c.text, c.expected));
}

// These texts must evaluate successfully: leaving a function's domain or the range of a double
// yields NaN or an infinity, which is a different outcome from Fails(). A negative base with the
// fractional exponent 1/3 gives NaN, and 10^400 lies beyond the largest double.
TEST(Evaluate, LeavesDomainsToIeeeArithmetic) {
  const EvalCase cases[] = {
      {"1/0", PlusInfinity()},
      {"-1/0", MinusInfinity()},
      {"0/0", NotANumber()},
      {"(-8)^(1/3)", NotANumber()},
      {"10^400", PlusInfinity()},
      {"0^-(1)", PlusInfinity()},  // the sign belongs to the exponent
      {"0^(-1)", PlusInfinity()},
      {"1/0-1/0", NotANumber()},
  };
  for (const EvalCase& c : cases) EXPECT_TRUE(EvaluatesTo(c.text, c.expected));
}

// Values with no operator between them simply stay on the stack, and the result is the topmost
// one. In "1 2 3+" the sum takes 2 and 3, and the 1 is left below the 5. A missing closing
// parenthesis is accepted.
TEST(Evaluate, KeepsOnlyTheTopValue) {
  const EvalCase cases[] = {
      {"2 3", Value(3)},
      {"(1,2)", Value(2)},
      {"(1+2", Value(3)},
      {"1 2 3+", Value(5)},
      {"(5)2", Value(2)},
      {"2 3 4", Value(4)},
  };
  for (const EvalCase& c : cases) EXPECT_TRUE(EvaluatesTo(c.text, c.expected));
}

// The table does not say which stage refuses a text, because EvaluatesIn joins compile and
// evaluate into one outcome. The causes range from operators short of a value and doubled signs to
// unknown names and assignments whose left side cannot be a variable.
TEST(Evaluate, FailsWithoutEnoughValuesOrNames) {
  const EvalCase cases[] = {
      {"2^--2", Fails()}, {"--2", Fails()},  {"+-2", Fails()}, {"- -2", Fails()},
      {"1+", Fails()},    {"*", Fails()},    {"-", Fails()},   {"", Fails()},
      {" \t", Fails()},   {"y=", Fails()},   {"3=4", Fails()}, {"(=1", Fails()},
      {"x", Fails()},     {"y+1", Fails()},  {"x(2)", Fails()}, {"f(1)", Fails()},
      {"2*(", Fails()},   {"sin=1", Fails()}, {"()", Fails()}, {"2(", Fails()},
  };
  for (const EvalCase& c : cases) EXPECT_TRUE(EvaluatesTo(c.text, c.expected));
}

TEST(Evaluate, RunsEveryTokenOfADeepStack) {
  std::string text;
  // With the closing 3 this makes kMaxTokens - 1 numbers. The last one differs from the others so
  // that the result shows which value was taken.
  for (int i = 0; i < kMaxTokens - 2; ++i) text += "2 ";
  text += "3";  // 1023 values on the stack at once; the top one is the result
  EXPECT_TRUE(EvaluatesTo(text, Value(3)));
}

TEST(Evaluate, FailsWhereATokenFindsTheStackFull) {
  // The first comparison turns two values into one, so the 0 and 511 ones leave 511 values, and
  // the second copy of the group brings them to 1022. The last comparison is 1<2, and the product
  // multiplies its 1 with the 1 just beneath it.
  EXPECT_TRUE(EvaluatesTo(testing::ComparedGroup(511), Value(1)));  // the 2 finds 1022 values
  // The 2 finds 1024, although the steps, with the 2 joined to its "<", would hold no more.
  EXPECT_TRUE(EvaluatesTo(testing::ComparedGroup(512), Fails()));
  // Here the second copy of the group itself would pass the limit, since twice 600 is 1200, before
  // the 2 is reached.
  EXPECT_TRUE(EvaluatesTo(testing::ComparedGroup(600), Fails()));
}

TEST(Evaluate, RoundsEachOperationOnce) {
  // On an x87 unit that rounds to extended and then to double this sum comes out as 1.
  EvalContext context;
  Expression expression(context);
  // The exact sum lies a hair above the midpoint between 1 and the next double, 1 + 2^-52, so a
  // single rounding goes up. Rounding to extended precision first drops the 2^-105, leaves an
  // exact tie, and the second rounding then goes to the even neighbour, 1.
  ASSERT_TRUE(context.setVariable("b", std::ldexp(1.0, -53) + std::ldexp(1.0, -105)));
  ASSERT_TRUE(expression.compile("1+b"));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), std::nextafter(1.0, 2.0));
}

// An equality check could not tell the two zeros apart, hence signbit. Computing the negation as 0
// - 0 would give the positive zero.
TEST(Evaluate, NegationFlipsTheSignOfZero) {
  EvalContext context;
  Expression expression(context);
  ASSERT_TRUE(expression.compile("-0"));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_TRUE(std::signbit(expression.result()));
}

// The test framework builds a new fixture object for each test, so variables set in one do not
// reach the next.
class EvaluateInContext : public testing::ContextWithBuiltins {};

// An operator beside a number or a variable must act just as if its operand had been pushed
// separately. That includes failing when the stack is short, as in "*x", or when y is not set, on
// either side of the plus. With x = 3, "x 2-" subtracts the topmost 2 from the 3 below it.
TEST_F(EvaluateInContext, OperandsNextToTheirOperatorBehaveAsSeparateTokens) {
  ASSERT_TRUE(context.setVariable("x", 3));
  const EvalCase cases[] = {
      {"x*x", Value(9)},       {"2^x", Value(8)},        {"x-1", Value(2)},
      {"1-x", Value(-2)},      {"x/2", Value(1.5)},      {"2/x", Value(2.0 / 3.0)},
      {"x+0.5", Value(3.5)},   {"x^2", Value(9)},        {"-x^2", Value(-9)},
      {"(-3)^2", Value(9)},    {"x^0.5", Value(std::pow(3.0, 0.5))},
      {"1 2*3", Value(6)},     {"x+y", Fails()},         {"y+x", Fails()},
      {"*x", Fails()},         {"/2", Fails()},          {"^2", Fails()},
      {"x 2-", Value(1)},      {"-2^2", Value(-4)},      {"(0/0)^2", NotANumber()},
      {"(1/0)^2", PlusInfinity()}, {"(-1/0)^2", PlusInfinity()},
  };
  for (const EvalCase& c : cases) EXPECT_TRUE(Evaluates(c.text, c.expected));
}

TEST_F(EvaluateInContext, SquaresAreRoundedOnceOnEveryPlatform) {
  // glibc's pow misrounds the squares of the first four, mingw-w64's those of the last four.
  const double cases[] = {0x1.b53cbc099409p+0,  0x1.bc3a2cdda2032p+0, 0x1.fb2131aa3b695p+0,
                          0x1.3910bd7d7009p+0,  0x1.0b07895acc146p+0, 0x1.1f4c5bfe0db76p+0,
                          0x1.aba9b2e8e28a2p+0, 0x1.5979a17c48354p+0};
  // Both forms run through the engine on the same x. The product is rounded correctly by IEEE
  // arithmetic, so it serves as the reference for the square.
  Expression square(context);
  Expression product(context);
  ASSERT_TRUE(square.compile("x^2"));
  ASSERT_TRUE(product.compile("x*x"));
  for (const double x : cases) {
    ASSERT_TRUE(context.setVariable("x", x));
    ASSERT_TRUE(square.evaluate() && product.evaluate());
    EXPECT_EQ(square.result(), product.result()) << std::hexfloat << x;
  }
}

// The lines build on each other: y is missing at first, becomes 5, and is then replaced by a value
// computed from itself, 5*2 = 10.
TEST_F(EvaluateInContext, AssignmentCreatesAndReplacesVariables) {
  EXPECT_TRUE(Evaluates("y+1", Fails()));
  EXPECT_TRUE(Evaluates("y = 5", Value(5)));
  EXPECT_TRUE(Evaluates("y+1", Value(6)));
  EXPECT_TRUE(Evaluates("y = y*2", Value(10)));
  EXPECT_TRUE(Evaluates("y", Value(10)));
  EXPECT_TRUE(Evaluates("z=-y", Value(-10)));
}

// The right side is computed before the target is created, so a missing y makes the evaluation
// fail instead of counting from zero. Each successful evaluation also stores, which is why
// evaluating again without any change moves on from 2 to 3.
TEST_F(EvaluateInContext, SelfIncrementNeedsTheVariableFirst) {
  Expression increment(context);
  ASSERT_TRUE(increment.compile("y = y + 1"));
  EXPECT_FALSE(increment.evaluate());
  EXPECT_EQ(context.findVariable("y"), nullptr);

  ASSERT_TRUE(context.setVariable("y", 1));
  ASSERT_TRUE(increment.evaluate());
  EXPECT_EQ(increment.result(), 2);
  ASSERT_TRUE(increment.evaluate());
  EXPECT_EQ(increment.result(), 3);
  EXPECT_EQ(context.findVariable("y")->value, 3);
}

TEST_F(EvaluateInContext, RefusedAssignmentsCreateNothing) {
  Expression expression(context);
  ASSERT_TRUE(expression.compile("y ="));
  EXPECT_FALSE(expression.evaluate());
  EXPECT_EQ(context.findVariable("y"), nullptr);

  ASSERT_TRUE(expression.compile("sin = 1"));
  EXPECT_FALSE(expression.evaluate());
  EXPECT_EQ(expression.result(), 1);  // computed before the refusal
  EXPECT_EQ(context.findVariable("sin"), nullptr);

  ASSERT_TRUE(expression.compile("tan = 3"));
  EXPECT_FALSE(expression.evaluate());
  // The name must still call the function after the refusal; a stored 3 would show up here.
  EXPECT_TRUE(Evaluates("tan(0)", Value(0)));

  ASSERT_TRUE(expression.compile("3 = 4"));
  EXPECT_FALSE(expression.evaluate());
  // With a number as its target the assignment leaves 0 behind, unlike the refused function name
  // above, which keeps the computed value.
  EXPECT_EQ(expression.result(), 0);
}

TEST_F(EvaluateInContext, FindsVariablesCreatedAfterCompile) {
  Expression expression(context);
  ASSERT_TRUE(expression.compile("late*2"));
  // Failing twice in a row shows that the first miss leaves the expression usable and does not
  // turn into a success on a repeat.
  EXPECT_FALSE(expression.evaluate());
  EXPECT_FALSE(expression.evaluate());  // still missing
  ASSERT_TRUE(context.setVariable("late", 4));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 8);
  ASSERT_TRUE(context.setVariable("late", 5));  // a remembered variable sees new values
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 10);
}

double Twice(double x) { return 2 * x; }

// A name before a parenthesis compiles as a call even while no such function exists. Only the
// evaluation fails, and the same compiled text works after the registration.
TEST_F(EvaluateInContext, FindsFunctionsRegisteredAfterCompile) {
  Expression expression(context);
  ASSERT_TRUE(expression.compile("twice(4)"));
  EXPECT_FALSE(expression.evaluate());
  context.registerFunction("twice", Twice);
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 8);
}

// The two runs are compared exactly, so nothing left over from the first, on the stack or in
// remembered names, may show in the second.
TEST_F(EvaluateInContext, RepeatsWithTheSameResult) {
  ASSERT_TRUE(context.setVariable("x", 0.5));
  Expression expression(context);
  ASSERT_TRUE(expression.compile("sin(x)*x+mod(x,0.3)"));
  ASSERT_TRUE(expression.evaluate());
  const double first = expression.result();
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), first);
}

// The second run must overwrite the same v, taking it from 1*3 = 3 to 2*3 = 6.
TEST_F(EvaluateInContext, AssignmentTargetIsRememberedAcrossEvaluations) {
  ASSERT_TRUE(context.setVariable("x", 1));
  Expression expression(context);
  ASSERT_TRUE(expression.compile("v = x * 3"));
  ASSERT_TRUE(expression.evaluate());
  ASSERT_TRUE(context.setVariable("x", 2));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(context.findVariable("v")->value, 6);
}

TEST_F(EvaluateInContext, FailedEvaluationLeavesResultZero) {
  Expression expression(context);
  // The successful 5 comes first so that there is a nonzero result that the later failure has to
  // clear.
  ASSERT_TRUE(expression.compile("5"));
  ASSERT_TRUE(expression.evaluate());
  ASSERT_TRUE(expression.compile("missing+1"));
  EXPECT_FALSE(expression.evaluate());
  EXPECT_EQ(expression.result(), 0);
}

TEST_F(EvaluateInContext, NothingRunsAfterAFailedCompile) {
  Expression expression(context);
  // An unmatched closing parenthesis is refused by compile, whereas an unclosed opening one is
  // accepted elsewhere in these tests.
  EXPECT_FALSE(expression.compile("1+2)"));  // its partial postfix would give 3
  EXPECT_FALSE(expression.evaluate());
  EXPECT_EQ(expression.result(), 0);
}

TEST_F(EvaluateInContext, VariablesStayInTheirContext) {
  ASSERT_TRUE(Evaluates("a = 2", Value(2)));
  EXPECT_TRUE(Evaluates("a*3", Value(6)));
  EXPECT_TRUE(EvaluatesTo("a*3", Fails()));  // a fresh context, as a plotted equation has
}

}  // namespace
}  // namespace corvane
