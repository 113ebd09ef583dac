// Expression::tokenize: splits a text into names, numbers and operators.
#include "engine/expression.h"

#include <algorithm>

namespace corvane {
namespace {

enum class LexState { Idle, InName, InNumber, AfterOperator };

// Bytes of 128 and more are in no class: every test below is on plain ASCII ranges.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isOperatorChar(char c) { return std::string_view("=+-*/^(),").find(c) != std::string_view::npos; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(char c) { return isDigit(c) || c == '.'; }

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
        return list.append(TokenKind::Name, pending);
      case LexState::InNumber:
        return std::count(pending.begin(), pending.end(), '.') <= 1 &&
               list.append(TokenKind::Number, pending);
      default:
        return true;
    }
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isBlank(c)) {
      if (!flush(i)) return false;
      state = LexState::Idle;
    } else if (isOperatorChar(c)) {
      if (!flush(i)) return false;
      std::string_view op(&text[i], 1);
      if (c == '+' && list.signIsUnary()) op = "u+";
      if (c == '-' && list.signIsUnary()) op = "u-";
      if (!list.append(TokenKind::Operator, op)) return false;
      state = LexState::AfterOperator;
    } else if (isLetter(c) || (state == LexState::InName && (isDigit(c) || c == '_'))) {
      if (state == LexState::InNumber) return false;  // 2x: no implicit product, no exponent
      if (state != LexState::InName) {
        state = LexState::InName;
        start = i;
      }
    } else if (isNumberChar(c)) {
      if (state == LexState::InName) return false;  // a.b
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
