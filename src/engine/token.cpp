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

// In OpCode order; opCodeOf takes the first row whose text matches.
constexpr std::array<OperatorRow, 11> kOperators{{
    {"^", OpCode::Power, 6},
    {"u+", OpCode::UnaryPlus, 5},
    {"u-", OpCode::UnaryMinus, 5},
    {"*", OpCode::Multiply, 4},
    {"/", OpCode::Divide, 4},
    {"+", OpCode::Add, 3},
    {"-", OpCode::Subtract, 3},
    {"(", OpCode::LeftParen, 2},
    {")", OpCode::RightParen, 2},
    {",", OpCode::Comma, 2},
    {"=", OpCode::Assign, 2},
}};
constexpr int kUnknownPrecedence = 2;

}  // namespace

OpCode opCodeOf(std::string_view text) {
  for (const OperatorRow& row : kOperators) {
    if (row.text == text) return row.code;
  }
  return OpCode::Unknown;
}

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
      return 7;
    case TokenKind::Operator: {
      const auto row = static_cast<std::size_t>(token.op);
      return row < kOperators.size() ? kOperators[row].precedence : kUnknownPrecedence;
    }
    default:
      return -1;
  }
}

}  // namespace corvane
