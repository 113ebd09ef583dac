/*
 * Checks the token type and the two lookups built on it: opCodeOf, from operator text to code, and
 * precedence, from token to rank. Token::set links them, as it stores kind and text and derives
 * the code or the numeric value from them. Fields that a kind does not use keep what an earlier
 * set left there, so they mean something only for the matching kind.
 */
#include "engine/token.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(OpCodeOf, MapsEveryOperatorTextAndNothingElse) {
  // The whole text has to match: "^ " with its blank, "++" and the reversed "=<" are all Unknown,
  // as is the empty text.
  const std::pair<const char*, OpCode> cases[] = {
      {"^", OpCode::Power},       {"u+", OpCode::UnaryPlus},  {"u-", OpCode::UnaryMinus},
      {"*", OpCode::Multiply},    {"/", OpCode::Divide},      {"+", OpCode::Add},
      {"-", OpCode::Subtract},    {"(", OpCode::LeftParen},   {")", OpCode::RightParen},
      {",", OpCode::Comma},       {"=", OpCode::Assign},      {"", OpCode::Unknown},
      {"<", OpCode::Less},        {"<=", OpCode::LessEqual},  {">", OpCode::Greater},
      {">=", OpCode::GreaterEqual}, {"==", OpCode::Equal},    {"!=", OpCode::NotEqual},
      {"=<", OpCode::Unknown},    {"!", OpCode::Unknown},
      {"u*", OpCode::Unknown},    {"++", OpCode::Unknown},    {"^ ", OpCode::Unknown},
      {"x", OpCode::Unknown},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(opCodeOf(text), code) << text;
}

TEST(Precedence, FollowsTheOperatorTableAndTheKinds) {
  // "?" has no code in the table above but still ranks 2, level with the brackets, the comma and
  // "=".
  const std::pair<const char*, int> operators[] = {
      {"^", 7}, {"u+", 6}, {"u-", 6}, {"*", 5}, {"/", 5}, {"+", 4}, {"-", 4},
      {"<", 3}, {"<=", 3}, {">", 3}, {">=", 3}, {"==", 3}, {"!=", 3},
      {"(", 2}, {")", 2},  {",", 2},  {"=", 2}, {"?", 2},
  };
  for (const auto& [text, expected] : operators) {
    Token token;
    token.set(TokenKind::Operator, text);
    EXPECT_EQ(precedence(token), expected) << text;
  }
  // As an operator "+" ranks 4, a number missing from this table, so a lookup that went by text
  // instead of kind would fail in each row.
  const std::pair<TokenKind, int> kinds[] = {
      {TokenKind::End, 0}, {TokenKind::Function, 9}, {TokenKind::Name, -1},
      {TokenKind::Number, -1}, {TokenKind::None, -1},
  };
  for (const auto& [kind, expected] : kinds) {
    Token token;
    token.set(kind, "+");  // the text matters only for operators
    EXPECT_EQ(precedence(token), expected) << static_cast<int>(kind);
  }
}

TEST(TokenSet, DerivesCodeForOperatorsAndValueForNumbersOnly) {
  // One token is reused to the end, so the order of the set calls matters: the later checks look
  // for leftovers of the earlier ones.
  Token token;
  EXPECT_EQ(token.kind, TokenKind::None);
  EXPECT_EQ(token.text, "");

  token.set(TokenKind::Operator, "u-");
  EXPECT_EQ(token.op, OpCode::UnaryMinus);

  token.set(TokenKind::Number, "12.5");
  EXPECT_EQ(token.kind, TokenKind::Number);
  EXPECT_EQ(token.text, "12.5");
  EXPECT_EQ(token.value, 12.5);
  EXPECT_EQ(token.op, OpCode::UnaryMinus);  // untouched for a number

  // The name is spelled as a numeral, so converting it by mistake would change the value to 7.
  token.set(TokenKind::Name, "7");
  EXPECT_EQ(token.value, 12.5);  // untouched for a name
}

}  // namespace
}  // namespace corvane
