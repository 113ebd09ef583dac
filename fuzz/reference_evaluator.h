#pragma once
// A plain evaluator of a compiled postfix list, written from the evaluation rules alone: one
// value stack, one token at a time, no caching. The engine's own evaluate must agree with it.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/eval_context.h"
#include "engine/expression.h"
#include "engine/token.h"

namespace fuzz {

struct ReferenceOutcome {
  bool ok = false;
  double result = 0;
};

class ReferenceStack {
 public:
  std::size_t size() const { return static_cast<std::size_t>(top_ - values_); }
  bool has(std::size_t count) const { return size() >= count; }
  void push(double value) { *top_++ = value; }
  double pop() { return *--top_; }
  double& back() { return top_[-1]; }

 private:
  double values_[corvane::kValueStackSize];
  double* top_ = values_;
};

inline bool ApplyReference(const corvane::Token& token, ReferenceStack& stack, corvane::EvalContext& context) {
  using corvane::OpCode;
  using corvane::TokenKind;
  switch (token.kind) {
    case TokenKind::Number:
      stack.push(token.value);
      return true;
    case TokenKind::Name: {
      const corvane::Symbol* variable = context.findVariable(token.text);
      if (!variable) return false;
      stack.push(variable->value);
      return true;
    }
    case TokenKind::Function: {
      // The routine takes its arity's values nearest the top, the first argument deepest; a call
      // that writes one argument fewer gets the routine's default for its last, if it has one.
      const corvane::Symbol* function = context.findFunction(token.text);
      if (!function) return false;
      const corvane::Routine& routine = function->routine;
      if (routine.lastDefault && token.arguments == routine.arity - 1) {
        if (stack.size() == corvane::kValueStackSize) return false;
        stack.push(*routine.lastDefault);
      }
      if (routine.arity == 0 && routine.nullary) {
        stack.push(routine.nullary());
      } else if (routine.arity == 1 && routine.unary && stack.has(1)) {
        stack.back() = routine.unary(stack.back());
      } else if (routine.arity == 2 && routine.binary && stack.has(2)) {
        const double b = stack.pop(), a = stack.pop();
        stack.push(routine.binary(a, b));
      } else if (routine.arity == 3 && routine.ternary && stack.has(3)) {
        const double c = stack.pop(), b = stack.pop(), a = stack.pop();
        stack.push(routine.ternary(a, b, c));
      } else {
        return false;
      }
      return true;
    }
    case TokenKind::Operator:
      break;
    default:
      return false;
  }
  const auto binary = [&stack](auto operation) {
    if (!stack.has(2)) return false;
    const double b = stack.pop(), a = stack.pop();
    stack.push(operation(a, b));
    return true;
  };
  switch (token.op) {
    // Squares are a*a, the rounding the engine defines for them; every other power is pow's.
    case OpCode::Power: return binary([](double a, double b) { return b == 2 ? a * a : std::pow(a, b); });
    case OpCode::UnaryPlus: return stack.has(1);
    case OpCode::UnaryMinus:
      if (!stack.has(1)) return false;
      stack.back() *= -1;
      return true;
    case OpCode::Multiply: return binary([](double a, double b) { return a * b; });
    case OpCode::Divide: return binary([](double a, double b) { return a / b; });
    case OpCode::Add: return binary([](double a, double b) { return a + b; });
    case OpCode::Subtract: return binary([](double a, double b) { return a - b; });
    // 1 where the comparison holds, else 0; with a NaN only "!=" holds.
    case OpCode::Less: return binary([](double a, double b) { return a < b ? 1.0 : 0.0; });
    case OpCode::LessEqual: return binary([](double a, double b) { return a <= b ? 1.0 : 0.0; });
    case OpCode::Greater: return binary([](double a, double b) { return a > b ? 1.0 : 0.0; });
    case OpCode::GreaterEqual: return binary([](double a, double b) { return a >= b ? 1.0 : 0.0; });
    case OpCode::Equal: return binary([](double a, double b) { return a == b ? 1.0 : 0.0; });
    case OpCode::NotEqual: return binary([](double a, double b) { return a != b ? 1.0 : 0.0; });
    case OpCode::LeftParen:
    case OpCode::RightParen:
    case OpCode::Comma: return true;
    default: return false;
  }
}

// The evaluation of a postfix list against a context, assignments included.
inline ReferenceOutcome EvaluateReference(const std::vector<corvane::Token>& postfix, corvane::EvalContext& context) {
  std::size_t start = 0, end = postfix.size();
  const bool assignment = end > 0 && postfix.back().kind == corvane::TokenKind::Operator &&
                          postfix.back().op == corvane::OpCode::Assign;
  if (assignment) {
    if (postfix.front().kind != corvane::TokenKind::Name) return {};
    start = 1;
    end -= 1;
  }
  ReferenceStack stack;
  for (std::size_t i = start; i < end; ++i) {
    if (stack.size() == corvane::kValueStackSize) return {};
    if (!ApplyReference(postfix[i], stack, context)) return {};
  }
  if (!stack.has(1)) return {};
  const double result = stack.back();
  if (assignment && !context.setVariable(postfix.front().text, result)) return {false, result};
  return {true, result};
}

}  // namespace fuzz
