/*
 * Finds operator codes and binding strengths in one table. Token::set looks up a row by text to
 * fill op, and precedence later looks it up by that code.
 */
#include "engine/token.h"

#include <array>

#include "engine/number_text.h"

namespace corvane {
namespace {

struct OperatorRow {
  std::string_view text;
  OpCode code;
  int precedence;
};

// In OpCode order, Unknown aside; opCodeOf takes the first row whose text matches. The
// comparisons bind below "+" and "-", and above the parentheses, the comma and "=".
constexpr std::array<OperatorRow, 17> kOperators{{
    {"^", OpCode::Power, 7},
    {"u+", OpCode::UnaryPlus, 6},
    {"u-", OpCode::UnaryMinus, 6},
    {"*", OpCode::Multiply, 5},
    {"/", OpCode::Divide, 5},
    {"+", OpCode::Add, 4},
    {"-", OpCode::Subtract, 4},
    {"(", OpCode::LeftParen, 2},
    {")", OpCode::RightParen, 2},
    {",", OpCode::Comma, 2},
    {"=", OpCode::Assign, 2},
    {"<", OpCode::Less, 3},
    {"<=", OpCode::LessEqual, 3},
    {">", OpCode::Greater, 3},
    {">=", OpCode::GreaterEqual, 3},
    {"==", OpCode::Equal, 3},
    {"!=", OpCode::NotEqual, 3},
}};
// For OpCode::Unknown, which has no row; it binds like the parentheses, the comma and "=".
constexpr int kUnknownPrecedence = 2;

}  // namespace

// Compares whole texts, so "<=" is never taken for "<". A plain "-" is Subtract; the unary sign
// must arrive as "u-".
OpCode opCodeOf(std::string_view text) {
  for (const OperatorRow& row : kOperators) {
    if (row.text == text) return row.code;
  }
  return OpCode::Unknown;
}

// A token set again keeps the op or value of its earlier kind when the new kind derives neither,
// so read them only for the matching kind.
void Token::set(TokenKind newKind, std::string_view newText) {
  kind = newKind;
  text.assign(newText);
  if (kind == TokenKind::Operator) op = opCodeOf(text);
  if (kind == TokenKind::Number) value = ParseDecimal(text);
}

int precedence(const Token& token) {
  switch (token.kind) {
    case TokenKind::End:
      return 0;
    case TokenKind::Function:
      return 9;
    case TokenKind::Operator:
      for (const OperatorRow& row : kOperators) {
        if (row.code == token.op) return row.precedence;
      }
      return kUnknownPrecedence;
    default:
      return -1;
  }
}

}  // namespace corvane
