// TranslateSteps: each postfix token becomes the step that applies it.
#include "engine/program.h"

namespace corvane {
namespace {

bool HasForm(const Routine& routine) {
  switch (routine.arity) {
    case 0: return routine.nullary != nullptr;
    case 1: return routine.unary != nullptr;
    case 2: return routine.binary != nullptr;
    default: return false;
  }
}

// The step of a function call: its routine takes arity values and pushes one.
Step CallStep(const Routine& routine) {
  switch (routine.arity) {
    case 0: return {.op = Op::Number, .number = routine.nullary()};  // the same value every time
    case 1: return {.op = Op::Apply, .unary = routine.unary};
    default: return {.op = Op::ApplyPair, .binary = routine.binary};
  }
}

// The step of an operator; none for parentheses and commas, which change nothing.
std::optional<Step> OperatorStep(OpCode op) {
  switch (op) {
    case OpCode::Power: return Step{.op = Op::Power};
    case OpCode::UnaryPlus: return Step{.op = Op::Keep};
    case OpCode::UnaryMinus: return Step{.op = Op::Negate};
    case OpCode::Multiply: return Step{.op = Op::Multiply};
    case OpCode::Divide: return Step{.op = Op::Divide};
    case OpCode::Add: return Step{.op = Op::Add};
    case OpCode::Subtract: return Step{.op = Op::Subtract};
    default: return std::nullopt;
  }
}

bool ChangesNothing(OpCode op) {
  // A "(" the compiler left open is among them.
  return op == OpCode::LeftParen || op == OpCode::RightParen || op == OpCode::Comma;
}

}  // namespace

Translation TranslateSteps(std::span<const Token> postfix, EvalContext& context, std::vector<Step>& steps) {
  steps.clear();
  for (const Token& token : postfix) {
    switch (token.kind) {
      case TokenKind::Number:
        steps.push_back({.op = Op::Number, .number = token.value});
        break;
      case TokenKind::Name: {
        // No implicit zero: a variable that does not exist fails the evaluation.
        const Symbol* variable = context.findVariable(token.text);
        if (!variable) return Translation::MissingName;
        steps.push_back({.op = Op::Read, .variable = &variable->value});
        break;
      }
      case TokenKind::Function: {
        const Symbol* function = context.findFunction(token.text);
        if (!function) return Translation::MissingName;
        if (!HasForm(function->routine)) return Translation::Refused;
        steps.push_back(CallStep(function->routine));
        break;
      }
      case TokenKind::Operator:
        if (ChangesNothing(token.op)) break;
        if (const std::optional<Step> step = OperatorStep(token.op)) {
          steps.push_back(*step);
          break;
        }
        return Translation::Refused;  // "=" inside the steps, or an unknown operator
      default:
        return Translation::Refused;
    }
  }
  return Translation::Complete;
}

}  // namespace corvane
