// Expression::tokenize: splits a text into names, numbers and operators.
#include "engine/expression.h"

#include <algorithm>

namespace corvane {
namespace {

enum class LexState { Idle, InName, InNumber, InExponent, AfterOperator };

// Bytes of 128 and more are in no class: every test below is on plain ASCII ranges.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isOperatorChar(char c) { return std::string_view("=+-*/^(),<>!").find(c) != std::string_view::npos; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(char c) { return isDigit(c) || c == '.'; }

// "<=", ">=", "==" and "!=" are one token each; "!" alone is none.
std::size_t operatorLength(std::string_view rest) {
  const bool two = rest.size() > 1 && rest[1] == '=' && std::string_view("<>=!").find(rest[0]) != std::string_view::npos;
  if (two) return 2;
  return rest[0] == '!' ? 0 : 1;
}

// The digits of an exponent after the "e" or "E" at the start of rest: where they begin, or 0
// when rest does not start an exponent (2e is 2 times e, 2e-x is 2 times e minus x).
std::size_t exponentDigitsAt(std::string_view rest) {
  if (rest.empty() || (rest[0] != 'e' && rest[0] != 'E')) return 0;
  const std::size_t digits = rest.size() > 1 && (rest[1] == '+' || rest[1] == '-') ? 2 : 1;
  return digits < rest.size() && isDigit(rest[digits]) ? digits : 0;
}

// A name may end in one or two primes, which call a derivative: y1'(x), y1''(x).
bool IsNameWithPrimes(std::string_view name) {
  const PrimedName split = SplitPrimes(name);
  return split.primes <= 2 && split.name.find('\'') == std::string_view::npos;
}

class TokenList {
 public:
  explicit TokenList(std::vector<Token>& tokens) : tokens_(tokens) {}

  bool append(TokenKind kind, std::string_view text) {
    if (tokens_.size() >= static_cast<std::size_t>(kMaxTokens)) return false;
    tokens_.emplace_back().set(kind, text);
    return true;
  }

  // A sign is unary at the start and after any operator but ")".
  bool signIsUnary() const {
    if (tokens_.empty()) return true;
    const Token& last = tokens_.back();
    return last.kind == TokenKind::Operator && last.text != ")";
  }

 private:
  std::vector<Token>& tokens_;
};

}  // namespace

bool Expression::tokenize(const std::string& text) {
  // Every token but End takes at least one byte, so this is all the list can ever need.
  tokens_.reserve(std::min<std::size_t>(text.size() + 1, kMaxTokens));
  TokenList list(tokens_);
  LexState state = LexState::Idle;
  std::size_t start = 0;

  const auto flush = [&](std::size_t end) {
    const std::string_view pending = std::string_view(text).substr(start, end - start);
    switch (state) {
      case LexState::InName:
        return IsNameWithPrimes(pending) && list.append(TokenKind::Name, pending);
      case LexState::InNumber:
      case LexState::InExponent:
        return std::count(pending.begin(), pending.end(), '.') <= 1 &&
               list.append(TokenKind::Number, pending);
      default:
        return true;
    }
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const std::string_view rest = std::string_view(text).substr(i);
    if (isBlank(c)) {
      if (!flush(i)) return false;
      state = LexState::Idle;
    } else if (isOperatorChar(c)) {
      if (!flush(i)) return false;
      const std::size_t length = operatorLength(rest);
      if (length == 0) return false;
      std::string_view op = rest.substr(0, length);
      if (c == '+' && list.signIsUnary()) op = "u+";
      if (c == '-' && list.signIsUnary()) op = "u-";
      if (!list.append(TokenKind::Operator, op)) return false;
      i += length - 1;
      state = LexState::AfterOperator;
    } else if (state == LexState::InNumber && exponentDigitsAt(rest) > 0) {
      i += exponentDigitsAt(rest) - 1;  // the sign, if any, belongs to the number
      state = LexState::InExponent;
    } else if (state == LexState::InExponent && isDigit(c)) {
      // the exponent goes on
    } else if (isLetter(c) || (state == LexState::InName && (isDigit(c) || c == '_' || c == '\''))) {
      if (state != LexState::InName) {
        // A name right after a number (2x) starts a product, which the compiler makes of it.
        if (!flush(i)) return false;
        state = LexState::InName;
        start = i;
      }
    } else if (isNumberChar(c)) {
      if (state == LexState::InName || state == LexState::InExponent) return false;  // a.b, 1e3.5
      if (state != LexState::InNumber) {
        state = LexState::InNumber;
        start = i;
      }
    } else {
      return false;
    }
  }
  return flush(text.size()) && list.append(TokenKind::End, "");
}

}  // namespace corvane
