#pragma once
// Tokens of the expression language: what the lexer produces and the compiler reorders.
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

enum class TokenKind : std::uint32_t { None = 0, Name = 1, Operator = 2, Number = 3, Function = 4, End = 5 };

enum class OpCode : std::uint32_t {
  Power = 0, UnaryPlus, UnaryMinus, Multiply, Divide, Add, Subtract,
  LeftParen, RightParen, Comma, Assign, Unknown,
  Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual,
};

OpCode opCodeOf(std::string_view text);

// The comparisons "<" to "!=", which give 1 or 0.
constexpr bool IsComparison(OpCode op) { return op >= OpCode::Less && op <= OpCode::NotEqual; }

struct Token {
  TokenKind kind = TokenKind::None;
  std::string text;
  OpCode op = OpCode::Unknown;  // meaningful for Operator only
  double value = 0;             // meaningful for Number only
  int arguments = 0;            // meaningful for Function only: how many its parentheses hold

  bool operator==(const Token&) const = default;

  // Stores kind and text, then derives op (Operator) or value (Number).
  void set(TokenKind newKind, std::string_view newText);
};

// 0 for End, 9 for Function, the operator table for Operator, -1 otherwise.
int precedence(const Token& token);
// A sign right after "^" belongs to the exponent alone: it binds tighter than "^" itself.
inline constexpr int kExponentSignPrecedence = 8;

}  // namespace corvane
