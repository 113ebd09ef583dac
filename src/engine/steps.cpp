// TranslateSteps: each postfix token becomes the step that applies it.
#include <functional>

#include "engine/program.h"

namespace corvane {
namespace {

bool HasForm(const Routine& routine) {
  switch (routine.arity) {
    case 0: return routine.nullary != nullptr;
    case 1: return routine.unary != nullptr;
    case 2: return routine.binary != nullptr;
    case 3: return routine.ternary != nullptr;
    default: return false;
  }
}

// The step of a function call: its routine takes arity values and pushes one.
Step CallStep(const Routine& routine) {
  switch (routine.arity) {
    case 0: return {.op = Op::Number, .number = routine.nullary()};  // the same value every time
    case 1: return {.op = Op::Apply, .unary = routine.unary};
    case 2: return {.op = Op::ApplyPair, .binary = routine.binary};
    default: return {.op = Op::ApplyTriple, .ternary = routine.ternary};
  }
}

// A comparison gives 1 where it holds and 0 where not; with a NaN only "!=" holds.
template <typename Holds>
double Compared(double a, double b) {
  return Holds{}(a, b) ? 1.0 : 0.0;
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
    default:
      if (IsComparison(op)) return Step{.op = Op::ApplyPair, .binary = ComparisonRoutine(op)};
      return std::nullopt;
  }
}

}  // namespace

Routine::Binary ComparisonRoutine(OpCode op) {
  switch (op) {
    case OpCode::Less: return Compared<std::less<>>;
    case OpCode::LessEqual: return Compared<std::less_equal<>>;
    case OpCode::Greater: return Compared<std::greater<>>;
    case OpCode::GreaterEqual: return Compared<std::greater_equal<>>;
    case OpCode::Equal: return Compared<std::equal_to<>>;
    case OpCode::NotEqual: return Compared<std::not_equal_to<>>;
    default: return nullptr;
  }
}

namespace {

bool ChangesNothing(OpCode op) {
  // A "(" the compiler left open is among them.
  return op == OpCode::LeftParen || op == OpCode::RightParen || op == OpCode::Comma;
}

}  // namespace

Translation TranslateSteps(std::span<const Token> postfix, EvalContext& context, std::vector<Step>& steps) {
  steps.clear();
  return AppendSteps(postfix, context, steps, {});
}

Translation AppendSteps(std::span<const Token> postfix, EvalContext& context, std::vector<Step>& steps,
                        const ReferenceScope& scope) {
  for (const Token& token : postfix) {
    switch (token.kind) {
      case TokenKind::Number:
        steps.push_back({.op = Op::Number, .number = token.value});
        break;
      case TokenKind::Name: {
        if (scope.parameter && token.text == *scope.parameter) {
          steps.push_back({.op = Op::Read, .variable = ArgumentMarker()});
          break;
        }
        // No implicit zero: a variable that does not exist fails the evaluation.
        const Symbol* variable = context.findVariable(token.text);
        if (!variable) return Translation::MissingName;
        steps.push_back({.op = Op::Read, .variable = &variable->value});
        break;
      }
      case TokenKind::Function: {
        const PrimedName called = SplitPrimes(token.text);
        if (const Reference* reference = context.findReference(called.name)) {
          const Translation call = AppendReferenceCall(*reference, called.primes, context, steps, scope.depth);
          if (call != Translation::Complete) return call;
          break;
        }
        const Symbol* function = context.findFunction(token.text);
        if (!function) return Translation::MissingName;
        const Routine& routine = function->routine;
        if (!HasForm(routine)) return Translation::Refused;
        if (routine.lastDefault && token.arguments == routine.arity - 1) {
          steps.push_back({.op = Op::Number, .number = *routine.lastDefault});
        }
        steps.push_back(CallStep(routine));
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
