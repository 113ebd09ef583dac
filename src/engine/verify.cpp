// VerifyStackEffects: a step list is run only when no step can find too few values;
// FitsValueStack: nor when its postfix would hold more values than the stack has room for.
#include <algorithm>

#include "engine/expression.h"
#include "engine/program.h"

namespace corvane {
namespace {

// How many values a valid token adds to those it takes from the stack.
int ValuesAdded(const Token& token) {
  switch (token.kind) {
    case TokenKind::Number:
    case TokenKind::Name: return 1;
    case TokenKind::Function: return 1 - token.arguments;
    case TokenKind::Operator:
      switch (token.op) {
        case OpCode::UnaryPlus:
        case OpCode::UnaryMinus:
        case OpCode::LeftParen:
        case OpCode::RightParen:
        case OpCode::Comma: return 0;
        default: return -1;
      }
    default: return 0;
  }
}

}  // namespace

bool FitsValueStack(std::span<const Token> postfix) {
  int held = 0;
  for (const Token& token : postfix) {
    if (held >= kValueStackSize) return false;
    held += ValuesAdded(token);
  }
  return true;
}

std::optional<int> VerifyStackEffects(std::span<const Step> steps) {
  int depth = 0, deepest = 0;
  for (const Step& step : steps) {
    const StackEffect effect = EffectOf(step);
    if (depth < effect.needs) return std::nullopt;
    depth += effect.change;
    deepest = std::max(deepest, depth);
  }
  if (depth == 0) return std::nullopt;  // nothing to keep as the result
  return deepest;
}

}  // namespace corvane
