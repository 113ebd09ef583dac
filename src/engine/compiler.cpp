// Expression::toPostfix: operator precedence with function calls, argument commas, one leading
// assignment and the empty-parentheses rule; with the products written without "*", the signs
// of exponents and the chains of comparisons.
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

// An operator, parenthesis or function waiting on the compiler's stack.
struct Pending {
  Token token;
  int precedence;
  std::size_t rightOperand = 0;  // a comparison: where its right operand begins in the output
  bool chained = false;          // a comparison whose left operand ends the one before it
  int commas = 0;                // a function: the commas between its parentheses so far
};

Pending pending(const Token& token, int precedence) { return {made(token.kind, token.text), precedence}; }

// An operand that ends here may be multiplied by one that follows without "*": a number, a
// variable or a closing parenthesis (a name before "(" is a call).
bool endsFactor(const Token& token, const Token& next) {
  if (token.kind == TokenKind::Name) return !isOperator(next, "(");
  return token.kind == TokenKind::Number || isOperator(token, ")");
}

// ... by one that starts with a name, a call or "(": 2x, 3sin(x), (x+1)(x-1), but not (x)2.
bool startsFactor(const Token& token) { return token.kind == TokenKind::Name || isOperator(token, "("); }

}  // namespace

bool Expression::toPostfix() {
  const std::size_t n = tokens_.size();
  postfix_.reserve(n);
  if (n == 0 || tokens_.back().kind != TokenKind::End) return false;

  // "=" may only be the second token.
  for (std::size_t i = 0; i < n; ++i) {
    if (i != 1 && isOperator(tokens_[i], "=")) return false;
  }

  std::vector<Pending> stack;
  stack.reserve(n + 1);
  stack.push_back({made(TokenKind::End, ""), precedence(made(TokenKind::End, ""))});
  bool operandSeen = false;

  const auto popToOutput = [&] {
    const Pending& top = stack.back();
    postfix_.push_back(made(top.token.kind, top.token.text));
    if (top.token.kind == TokenKind::Function) postfix_.back().arguments = top.commas + 1;
    // a < b < c is (a < b) and (b < c): both are 1 or 0, so "and" is their product.
    if (top.chained) postfix_.push_back(made(TokenKind::Operator, "*"));
    stack.pop_back();
  };

  const auto pushOperator = [&](const Token& token, int incoming) {
    const bool comparison = IsComparison(token.op);
    const auto chainsOnto = [&] { return comparison && IsComparison(stack.back().token.op); };
    while (incoming <= stack.back().precedence && !chainsOnto()) popToOutput();
    Pending entry = pending(token, incoming);
    if (chainsOnto()) {
      // a < b < c: the comparison on the stack and this one share b, which is written again.
      const std::size_t shared = stack.back().rightOperand, end = postfix_.size();
      popToOutput();
      postfix_.reserve(postfix_.size() + (end - shared));
      for (std::size_t i = shared; i < end; ++i) postfix_.push_back(postfix_[i]);
      entry.chained = true;
    }
    entry.rightOperand = postfix_.size();
    stack.push_back(entry);
  };

  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Token& token = tokens_[i];
    const Token& next = tokens_[i + 1];
    if (i > 0 && endsFactor(tokens_[i - 1], token) && startsFactor(token)) {
      pushOperator(made(TokenKind::Operator, "*"), precedence(made(TokenKind::Operator, "*")));
    }
    switch (token.kind) {
      case TokenKind::Name:
        if (isOperator(next, "(")) {
          stack.push_back(pending(made(TokenKind::Function, token.text), precedence(made(TokenKind::Function, ""))));
        } else {
          if (SplitPrimes(token.text).primes > 0) return false;  // a derivative is always called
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
          stack.push_back(pending(token, precedence(token)));
          operandSeen = false;
        } else if (isOperator(token, ")") || isOperator(token, ",")) {
          while (!isOperator(stack.back().token, "(")) {
            if (stack.back().token.kind == TokenKind::End) return false;  // nothing open
            popToOutput();
            operandSeen = true;
          }
          stack.pop_back();
          // Empty parentheses are allowed only as a function's argument list.
          Pending& under = stack.back();
          const bool call = under.token.kind == TokenKind::Function;
          if (!call && !operandSeen) return false;
          if (token.text == ",") {
            if (call) ++under.commas;
            stack.push_back(pending(made(TokenKind::Operator, "("), precedence(made(TokenKind::Operator, "("))));
            operandSeen = false;
          } else if (call && !operandSeen && under.commas == 0) {
            under.commas = -1;  // f(): no argument at all
          }
        } else {
          // x^-1: a sign between "^" and its operand belongs to that operand.
          const bool exponentSign = (token.op == OpCode::UnaryPlus || token.op == OpCode::UnaryMinus) &&
                                    i > 0 && isOperator(tokens_[i - 1], "^") &&
                                    (next.kind == TokenKind::Number || startsFactor(next));
          pushOperator(token, exponentSign ? kExponentSignPrecedence : precedence(token));
        }
        break;
    }
  }
  // End: whatever is still on the stack follows, top first.
  while (stack.back().token.kind != TokenKind::End) popToOutput();
  return true;
}

}  // namespace corvane
