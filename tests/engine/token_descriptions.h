#pragma once
// Token lists written as short texts ("name:x", "num:2", "op:u-", "fn:sin", "end") so that
// tables of expected tokens stay readable.
#include <string>
#include <vector>

#include "engine/token.h"

namespace corvane::testing {

inline std::string Describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::Name: return "name:" + token.text;
    case TokenKind::Number: return "num:" + token.text;
    case TokenKind::Operator: return "op:" + token.text;
    case TokenKind::Function: return "fn:" + token.text;
    case TokenKind::End: return token.text.empty() ? "end" : "end:" + token.text;
    default: return "none:" + token.text;
  }
}

inline std::vector<std::string> Describe(const std::vector<Token>& tokens) {
  std::vector<std::string> texts;
  for (const Token& token : tokens) texts.push_back(Describe(token));
  return texts;
}

}  // namespace corvane::testing
