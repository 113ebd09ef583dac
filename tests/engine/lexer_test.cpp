/*
 * Checks how compile cuts a text into tokens, which literals it converts to which doubles, and how
 * many tokens it will hold. A text goes into an Expression bound to an EvalContext, and the list
 * read back through tokens() is compared as short strings made by Describe. Success of the lexing
 * step is judged by the closing End token and not by what compile returns, so texts that are no
 * valid expression can still be checked for their tokens. The list belongs to the expression and
 * is replaced by the next compile, so it has to be read before that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/expression.h"
#include "engine/token_descriptions.h"

namespace corvane {
namespace {

using testing::Describe;
using Texts = std::vector<std::string>;

// The lexer ran to the end exactly when the list closes with End; compile may still fail later.
bool Lexes(Expression& expression, const std::string& text) {
  expression.compile(text);
  const auto& tokens = expression.tokens();
  // The empty test has to come first, because back() on an empty vector is undefined.
  return !tokens.empty() && tokens.back().kind == TokenKind::End;
}

// One text and the list Describe should give for it, the closing "end" included.
struct LexCase {
  std::string text;
  Texts tokens;
};

TEST(Tokenize, SplitsTextsIntoTokens) {
  // A sign is unary at the start and after an operator, "(", "," or "=", and binary after a
  // number, a name or ")". So "3--2" gives a binary minus after the 3 and then "u-" before the 2,
  // while "(1)-2" has only the binary one. Blanks separate tokens but leave none behind, so "2 3"
  // is two numbers in a row.
  const LexCase cases[] = {
      {"", {"end"}},
      {" \t\n ", {"end"}},
      {"-2", {"op:u-", "num:2", "end"}},
      {"+2", {"op:u+", "num:2", "end"}},
      {"3-2", {"num:3", "op:-", "num:2", "end"}},
      {"3--2", {"num:3", "op:-", "op:u-", "num:2", "end"}},
      {"(-2)", {"op:(", "op:u-", "num:2", "op:)", "end"}},
      {"(1)-2", {"op:(", "num:1", "op:)", "op:-", "num:2", "end"}},
      {"x - -1", {"name:x", "op:-", "op:u-", "num:1", "end"}},
      {"2^-2", {"num:2", "op:^", "op:u-", "num:2", "end"}},
      {"a=-b", {"name:a", "op:=", "op:u-", "name:b", "end"}},
      {"f(+1,-2)", {"name:f", "op:(", "op:u+", "num:1", "op:,", "op:u-", "num:2", "op:)", "end"}},
      {"2*+x/-y", {"num:2", "op:*", "op:u+", "name:x", "op:/", "op:u-", "name:y", "end"}},
      {"--+2", {"op:u-", "op:u-", "op:u+", "num:2", "end"}},
      {"x-1", {"name:x", "op:-", "num:1", "end"}},
      {"x_1", {"name:x_1", "end"}},
      {"x1", {"name:x1", "end"}},
      {"Ab_9z__", {"name:Ab_9z__", "end"}},
      {"a=b", {"name:a", "op:=", "name:b", "end"}},
      {"sin(x)", {"name:sin", "op:(", "name:x", "op:)", "end"}},
      {".5", {"num:.5", "end"}},
      {"5.", {"num:5.", "end"}},
      {".", {"num:.", "end"}},
      {"1\n+\t2", {"num:1", "op:+", "num:2", "end"}},
      {"2 3", {"num:2", "num:3", "end"}},
      {"2 x", {"num:2", "name:x", "end"}},
      {"x 2", {"name:x", "num:2", "end"}},
      {"a b", {"name:a", "name:b", "end"}},
      {"x2 .5", {"name:x2", "num:.5", "end"}},
      {"1+2)", {"num:1", "op:+", "num:2", "op:)", "end"}},
      {"=,^", {"op:=", "op:,", "op:^", "end"}},
  };
  for (const LexCase& c : cases) {
    // A new context and expression for each text keep one case from seeing the tokens or variables
    // of another.
    EvalContext context;
    Expression expression(context);
    ASSERT_TRUE(Lexes(expression, c.text)) << c.text;
    EXPECT_EQ(Describe(expression.tokens()), c.tokens) << c.text;
  }
}

TEST(Tokenize, RefusesBytesAndShapesOutsideTheLanguage) {
  // The last text needs the constructor that takes a length: built from the pointer alone it would
  // end at the zero byte and become "1", which lexes.
  const std::string cases[] = {
      "2%3", "!", "a;b", "1\r", "\r", "1 \r+ 2", "x\v", "x\f", "caf\xe9", "\x80", "\xff",
      "_x", "1_", "x+_", "1e5_", "a.b", "x1.5", "x.", "1.5.2", "..", "1e3.5", "1e-3.",
      "1..", "#", "2 $", "a&b", "[1]", "{1}", "1!", "!", "!1", "\"a\"", "'a'", "a:b", "a\\b", "~1",
      std::string("1\0", 2),
  };
  for (const std::string& text : cases) {
    EvalContext context;
    Expression expression(context);
    EXPECT_FALSE(expression.compile(text)) << text;
    // A false compile alone could also come from a stage after the lexer. This second check shows
    // that the list has no closing End, so the lexer itself stopped.
    EXPECT_FALSE(Lexes(expression, text)) << text;
  }
}

TEST(Tokenize, KeepsTheTokensBeforeAFailureUntilTheNextCompile) {
  EvalContext context;
  Expression expression(context);
  EXPECT_FALSE(expression.compile("1+2$"));
  // The number and the plus read before "$" remain, without an "end"; Lexes tells a stopped lexer
  // by exactly this.
  EXPECT_EQ(Describe(expression.tokens()), (Texts{"num:1", "op:+"}));
  EXPECT_TRUE(expression.compile("3"));
  // Had the second compile added to the old list, "num:1" and "op:+" would still stand in front.
  EXPECT_EQ(Describe(expression.tokens()), (Texts{"num:3", "end"}));
}

TEST(Tokenize, ConvertsNumberLiterals) {
  // Above 2^53 neighbouring doubles are 2 apart, so 9007199254740993 lies midway between ...992
  // and ...994. The extra .000000001 puts it past the middle, and a conversion that dropped late
  // digits would miss that and round down.
  const std::pair<std::string, double> cases[] = {
      {"0", 0},
      {"7", 7},
      {"007", 7},
      {"12.5", 12.5},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"0.1", 0.1},
      {"3.14159", 3.14159},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"9007199254740993", 9007199254740992.0},  // a tie rounds to even
      {"9007199254740993.000000001", 9007199254740994.0},
      {"0.30000000000000004", 0.30000000000000004},
  };
  for (const auto& [text, value] : cases) {
    EvalContext context;
    Expression expression(context);
    ASSERT_TRUE(Lexes(expression, text)) << text;
    // Two tokens, the number and End, prove that the literal was read whole and not split.
    ASSERT_EQ(expression.tokens().size(), 2u) << text;
    EXPECT_EQ(expression.tokens()[0].value, value) << text;
  }
}

TEST(Tokenize, OverflowingLiteralsBecomeInfinite) {
  EvalContext context;
  Expression expression(context);
  // 400 nines are about 1e400, beyond the largest double of about 1.8e308. The text further down
  // is 1e-401, far below the smallest subnormal, and becomes zero.
  ASSERT_TRUE(Lexes(expression, std::string(400, '9')));
  EXPECT_TRUE(std::isinf(expression.tokens()[0].value));
  ASSERT_TRUE(Lexes(expression, std::string(".") + std::string(400, '0') + "1"));
  EXPECT_EQ(expression.tokens()[0].value, 0.0);
}

// "1+1+...+1" with the given number of tokens before End.
std::string SumOfOnes(int tokens) {
  std::string text = "1";
  // The first "1" is one token and each "+1" adds two, so an odd count is met exactly and an even
  // one falls one short. For 5 the loop runs at count 1 and 3 and gives "1+1+1".
  for (int count = 1; count + 2 <= tokens; count += 2) text += "+1";
  return text;
}

TEST(Tokenize, HoldsAtMost1023TokensBeforeEnd) {
  EvalContext context;
  Expression expression(context);

  const std::string longest = SumOfOnes(kMaxTokens - 1);
  ASSERT_TRUE(expression.compile(longest));
  EXPECT_EQ(expression.tokens().size(), static_cast<std::size_t>(kMaxTokens));
  EXPECT_EQ(expression.tokens().back().kind, TokenKind::End);
  ASSERT_TRUE(expression.evaluate());
  // 1023 tokens are 512 ones with 511 plus signs between them, hence the sum.
  EXPECT_EQ(expression.result(), 512);

  EXPECT_FALSE(expression.compile(longest + "+"));   // End would be token 1025
  EXPECT_FALSE(expression.compile(longest + " 1"));
  EXPECT_FALSE(expression.compile(longest + "+1"));
  EXPECT_TRUE(expression.compile(std::string("  ") + longest + " \t\n"));  // blanks are not tokens
}

}  // namespace
}  // namespace corvane
