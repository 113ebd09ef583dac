// Expression::toPostfix: operator precedence with function calls, argument commas, one leading
// assignment and the empty-parentheses rule.
#include "engine/expression.h"

namespace corvane {
namespace {

bool isOperator(const Token& token, std::string_view text) {
  return token.kind == TokenKind::Operator && token.text == text;
}

Token made(TokenKind kind, std::string_view text) {
  Token token;
  token.set(kind, text);
  return token;
}

}  // namespace

bool Expression::toPostfix() {
  const std::size_t n = tokens_.size();
  postfix_.reserve(n);
  if (n == 0 || tokens_.back().kind != TokenKind::End) return false;

  // "=" may only be the second token.
  for (std::size_t i = 0; i < n; ++i) {
    if (i != 1 && isOperator(tokens_[i], "=")) return false;
  }

  std::vector<Token> stack;
  stack.reserve(n + 1);
  stack.push_back(made(TokenKind::End, ""));
  bool operandSeen = false;

  const auto popToOutput = [&] {
    postfix_.push_back(made(stack.back().kind, stack.back().text));
    stack.pop_back();
  };

  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Token& token = tokens_[i];
    switch (token.kind) {
      case TokenKind::Name:
        if (isOperator(tokens_[i + 1], "(")) {
          stack.push_back(made(TokenKind::Function, token.text));
        } else {
          postfix_.push_back(made(TokenKind::Name, token.text));
          operandSeen = true;
        }
        break;
      case TokenKind::Number:
        postfix_.push_back(made(TokenKind::Number, token.text));
        operandSeen = true;
        break;
      default:
        if (isOperator(token, "(")) {
          stack.push_back(made(TokenKind::Operator, "("));
          operandSeen = false;
        } else if (isOperator(token, ")") || isOperator(token, ",")) {
          while (!isOperator(stack.back(), "(")) {
            if (stack.back().kind == TokenKind::End) return false;  // nothing open
            popToOutput();
            operandSeen = true;
          }
          stack.pop_back();
          // Empty parentheses are allowed only as a function's argument list.
          if (stack.back().kind != TokenKind::Function && !operandSeen) return false;
          if (token.text == ",") {
            stack.push_back(made(TokenKind::Operator, "("));
            operandSeen = false;
          }
        } else {
          while (precedence(token) <= precedence(stack.back())) popToOutput();
          stack.push_back(made(token.kind, token.text));
        }
        break;
    }
  }
  // End: whatever is still on the stack follows, top first.
  while (stack.back().kind != TokenKind::End) popToOutput();
  return true;
}

}  // namespace corvane
