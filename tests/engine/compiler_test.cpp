/*
 * Compiles texts and compares the resulting postfix order, token by token, with a readable
 * description of each token. Compiling checks little more than the placement of assignments,
 * commas and parentheses; missing operands and unknown names pass this stage. Further tests cover
 * the operator codes and values of the reordered tokens and the state an expression has before,
 * between and after compilations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expression.h"
#include "engine/token_descriptions.h"

namespace corvane {
namespace {

using testing::Describe;
using Texts = std::vector<std::string>;

// The expected tokens are spelled as Describe prints them: a kind, a colon and the text, with u-
// and u+ for the unary signs.
struct CompileCase {
  std::string text;
  Texts postfix;
};

// Operators of equal rank group from the left, powers included: 2^3^2 is (2^3)^2 = 64. A leading
// minus binds more loosely than a power, so -2^2 negates 4. An unclosed parenthesis stays in the
// output as op:( instead of being refused.
TEST(ToPostfix, OrdersTokensByPrecedenceAndParentheses) {
  const CompileCase cases[] = {
      {"1+2*3", {"num:1", "num:2", "num:3", "op:*", "op:+"}},
      {"(1+2)*3", {"num:1", "num:2", "op:+", "num:3", "op:*"}},
      {"1-2-3", {"num:1", "num:2", "op:-", "num:3", "op:-"}},
      {"8/4/2", {"num:8", "num:4", "op:/", "num:2", "op:/"}},
      {"2^3^2", {"num:2", "num:3", "op:^", "num:2", "op:^"}},
      {"-2^2", {"num:2", "num:2", "op:^", "op:u-"}},
      {"2^-2", {"num:2", "num:2", "op:u-", "op:^"}},
      {"2^(-2)", {"num:2", "num:2", "op:u-", "op:^"}},
      {"2*-3", {"num:2", "num:3", "op:u-", "op:*"}},
      {"x - -1", {"name:x", "num:1", "op:u-", "op:-"}},
      {"--2", {"op:u-", "num:2", "op:u-"}},
      {"+-2", {"op:u+", "num:2", "op:u-"}},
      {"1+-2", {"num:1", "num:2", "op:u-", "op:+"}},
      {"-a*b", {"name:a", "op:u-", "name:b", "op:*"}},
      {"sin(x)+1", {"name:x", "fn:sin", "num:1", "op:+"}},
      {"2^sin(x)", {"num:2", "name:x", "fn:sin", "op:^"}},
      {"-sin(x)", {"name:x", "fn:sin", "op:u-"}},
      {"sin(x)^2", {"name:x", "fn:sin", "num:2", "op:^"}},
      {"sin(cos(x))", {"name:x", "fn:cos", "fn:sin"}},
      {"(sin(x))", {"name:x", "fn:sin"}},
      {"mod(7,3)", {"num:7", "num:3", "fn:mod"}},
      {"mod(1+2,3*4)", {"num:1", "num:2", "op:+", "num:3", "num:4", "op:*", "fn:mod"}},
      {"arctan2(y,x)", {"name:y", "name:x", "fn:arctan2"}},
      {"sin(1,2)+10", {"num:1", "num:2", "fn:sin", "num:10", "op:+"}},
      {"pi()", {"fn:pi"}},
      {"pi", {"name:pi"}},
      {"f()", {"fn:f"}},
      {"f(,1)", {"num:1", "fn:f"}},
      {"f(1,)", {"num:1", "fn:f"}},
      {"y=x+1", {"name:y", "name:x", "num:1", "op:+", "op:="}},
      {"y=", {"name:y", "op:="}},
      {"3=4", {"num:3", "num:4", "op:="}},
      {"(=1", {"op:(", "num:1", "op:="}},
      {"a=(1", {"name:a", "num:1", "op:(", "op:="}},
      {"(1+2", {"num:1", "num:2", "op:+", "op:("}},
      {"2 3", {"num:2", "num:3"}},
      {"(2)3", {"num:2", "num:3"}},
      {"(1,2)", {"num:1", "num:2"}},
      {"1+", {"num:1", "op:+"}},
      {"*", {"op:*"}},
      {"", {}},
      {" \t\n", {}},
  };
  for (const CompileCase& c : cases) {
    // The context is empty, so rows with x, f or sin also show that compiling needs no such name
    // to exist.
    EvalContext context;
    Expression expression(context);
    ASSERT_TRUE(expression.compile(c.text)) << c.text;
    EXPECT_EQ(Describe(expression.postfix()), c.postfix) << c.text;
  }
}

// In the accepted rows above, = is the second token, whatever the first one is: 3=4 compiles and
// 1+x=2 does not. Empty parentheses and a comma next to one are accepted only for a call, as in
// f() and f(,1).
TEST(ToPostfix, RefusesMisplacedAssignmentsAndUnbalancedParentheses) {
  const std::string cases[] = {
      "=1", "x=y=1", "1+x=2", "x<y=1", "a,b=1", "1+2)", "(1+2))", ")", "1,2", ",", "()",
      "(,1)", "(1,)", "1+()", "(())", "2()", "f(1))", "x=)",
  };
  for (const std::string& text : cases) {
    EvalContext context;
    Expression expression(context);
    EXPECT_FALSE(expression.compile(text)) << text;
  }
}

// The expected order is 2.5, x, unary minus, multiply, so both operators have moved past x.
TEST(ToPostfix, RederivesCodesAndValuesOfTheMovedTokens) {
  EvalContext context;
  Expression expression(context);
  ASSERT_TRUE(expression.compile("2.5*-x"));
  const auto& postfix = expression.postfix();
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(postfix.size(), 4u);
  EXPECT_EQ(postfix[0].value, 2.5);
  // The same character could also mean subtraction; the code must keep the unary reading after the
  // move.
  EXPECT_EQ(postfix[2].op, OpCode::UnaryMinus);
  EXPECT_EQ(postfix[3].op, OpCode::Multiply);
}

TEST(Compile, StartsFromAClearExpression) {
  EvalContext context;
  Expression expression(context);
  EXPECT_EQ(expression.result(), 0);
  EXPECT_TRUE(expression.tokens().empty());
  EXPECT_TRUE(expression.postfix().empty());

  ASSERT_TRUE(expression.compile("4*2"));
  ASSERT_TRUE(expression.evaluate());
  EXPECT_EQ(expression.result(), 8);
  ASSERT_TRUE(expression.compile("1"));
  // Compiling alone resets the result, so the 8 of the previous text cannot be taken for the value
  // of the new one.
  EXPECT_EQ(expression.result(), 0);
  EXPECT_EQ(Describe(expression.postfix()), (Texts{"num:1"}));

  ASSERT_TRUE(expression.evaluate());
  expression.clear();
  EXPECT_EQ(expression.result(), 0);
  EXPECT_TRUE(expression.tokens().empty());
  EXPECT_TRUE(expression.postfix().empty());
  // A cleared expression has nothing to run, and that is a failure, not a result of 0.
  EXPECT_FALSE(expression.evaluate());
}

}  // namespace
}  // namespace corvane
