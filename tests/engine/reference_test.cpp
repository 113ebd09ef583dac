// Equations called by reference: y1(2) runs the equation y1 with 2 for its parameter; a call that
// finds no reference, nests too deep (a cycle) or grows too long fails as an unknown name does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/builtins.h"
#include "engine/evaluation_checks.h"
#include "engine/expression.h"

namespace corvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A console-like context: the built-ins, a = 2, and no x.
struct References {
  using Equations = std::vector<std::pair<std::string, std::string>>;
  explicit References(const Equations& equations) {
    registerBuiltins(context);
    context.setVariable("a", 2);
    for (const auto& [name, text] : equations) define(name, text);
  }
  void define(const std::string& name, const std::string& text) {
    auto reference = MakeReference(text, "x");
    ASSERT_TRUE(reference) << text;
    context.defineReference(name, std::move(*reference));
  }
  double value(const std::string& text) {
    Expression expression(context);
    return expression.compile(text) && expression.evaluate() ? expression.result() : kNaN;
  }
  bool fails(const std::string& text) {
    Expression expression(context);
    return !(expression.compile(text) && expression.evaluate());
  }
  EvalContext context;
};

TEST(References, CallTheEquationWithTheArgumentForItsParameter) {
  References r({{"y1", "x^2+1"}, {"y2", "y1(x)*a"}, {"y3", "b = 3x"}, {"y4", "2 3"}});
  EXPECT_EQ(r.value("y1(2)"), 5);
  EXPECT_EQ(r.value("y1(a+1)"), 10);            // the argument's steps read the caller's a
  EXPECT_EQ(r.value("y1(y1(1))"), 5);           // an argument that calls a reference
  EXPECT_EQ(r.value("y2(3)"), 20);              // an equation that calls another
  EXPECT_EQ(r.value("2y1(1)+y1(0)"), 5);        // a product without "*" and a sum of calls
  EXPECT_EQ(r.value("y3(2)"), 6);               // an assignment's value, without assigning
  EXPECT_TRUE(r.fails("b"));
  EXPECT_EQ(r.value("y4(7)"), 3);               // the equation's value is its last, as it plots
  EXPECT_EQ(r.value("y1(1,2)"), 5);             // extra values stay below, as for sin(1,2)
  EXPECT_TRUE(r.fails("y1()"));
  EXPECT_TRUE(r.fails("y5(1)"));                // no such equation
  EXPECT_TRUE(r.fails("x"));                    // the parameter is the equation's own
}

TEST(References, WithoutParenthesesAreOrdinaryVariables) {
  References r(References::Equations{{"y1", "x+1"}});
  EXPECT_TRUE(r.fails("y1"));
  r.context.setVariable("y1", 7);
  EXPECT_EQ(r.value("y1+y1(1)"), 9);
}

TEST(References, DefinedAgainAreReplaced) {
  References r(References::Equations{{"y1", "x+1"}});
  r.define("y1", "x*10");
  EXPECT_EQ(r.value("y1(2)"), 20);
}

TEST(References, CyclesAndDeepNestingFail) {
  References cycle({{"y1", "y2(x)"}, {"y2", "y1(x)+1"}, {"y3", "y3(x)"}});
  EXPECT_TRUE(cycle.fails("y1(0)"));
  EXPECT_TRUE(cycle.fails("y3(0)"));
  EXPECT_TRUE(cycle.fails("y2'(0)"));
  // Eight calls nested one in another's equation run; a ninth does not.
  References chain(References::Equations{{"z1", "x+1"}});
  for (int i = 2; i <= 9; ++i) chain.define("z" + std::to_string(i), "z" + std::to_string(i - 1) + "(x)+1");
  EXPECT_EQ(chain.value("z8(0)"), 8);
  EXPECT_TRUE(chain.fails("z9(0)"));
}

// A value an equation takes several times is computed once, so y1(y1(y1(x))) stays short; calls
// with ten different arguments at each of six levels would not, and fail.
TEST(References, ThatWouldGrowBeyondTheStepLimitFail) {
  References r({{"y1", "x*x*x*x*x*x*x*x+x"}, {"y2", "y1(y1(y1(y1(x))))"}, {"y3", "y2(y2(y2(x)))"}});
  EXPECT_EQ(r.value("y3(0)"), 0);
  References wide(References::Equations{{"z1", "x"}});
  for (int level = 2; level <= 6; ++level) {
    std::string sum = "0";
    for (int i = 0; i < 10; ++i) sum += "+z" + std::to_string(level - 1) + "(x+" + std::to_string(i) + ")";
    wide.define("z" + std::to_string(level), sum);
  }
  EXPECT_EQ(wide.value("z3(0)"), 900);
  EXPECT_TRUE(wide.fails("z6(0)"));
}

TEST(References, WhoseEquationCannotRunAsTypedFail) {
  // Written out in the caller, its steps would fit the stack.
  References r({{"y1", testing::ComparedGroup(600)}, {"y2", testing::ComparedGroup(511)}});
  EXPECT_TRUE(r.fails("y1(0)"));
  EXPECT_TRUE(r.fails("y1'(0)"));
  EXPECT_EQ(r.value("y2(0)"), 1);
}

TEST(References, PrimesCallDerivativesOnly) {
  References r({{"y1", "a*x^2"}, {"y2", "y1(x)^2"}, {"y3", "y1'(x)"}});
  EXPECT_EQ(r.value("y1'(3)"), 12);   // a*(2*x): the caller's a is a constant
  EXPECT_EQ(r.value("y1''(3)"), 4);
  EXPECT_EQ(r.value("y2'(1)"), 16);   // through the reference: 2*(a x^2)*(2 a x)
  EXPECT_EQ(r.value("y3'(5)"), 4);    // the derivative of a derivative
  EXPECT_EQ(r.value("2y1'(1)"), 8);
  for (const std::string text : {"y1'''(x)", "y1'", "y1'+1", "y'1(2)", "'y1(2)", "sin'(1)", "y9'(1)"}) {
    EXPECT_TRUE(r.fails(text)) << text;
  }
}

TEST(References, RunInABatchAsTheyDoAlone) {
  References r({{"y1", "sin(x)*x"}, {"y2", "y1(x/2)+y1'(x)"}});
  r.context.setVariable("x", 0);
  Expression expression(r.context);
  ASSERT_TRUE(expression.compile("y2(x)*y1''(x)"));
  std::vector<double> xs, batch(200);
  for (int i = 0; i < 200; ++i) xs.push_back(-3 + i * 0.031);
  ASSERT_TRUE(expression.evaluateBatch("x", xs, batch));
  for (std::size_t i = 0; i < xs.size(); ++i) {
    r.context.setVariable("x", xs[i]);
    ASSERT_TRUE(expression.evaluate());
    const double single = expression.result();
    EXPECT_EQ(std::memcmp(&single, &batch[i], sizeof single), 0) << xs[i];
  }
}

}  // namespace
}  // namespace corvane
