// Expression::evaluate: runs the compiled steps on a value stack that lives on the call stack.
#include <cmath>
#include <functional>

#include "engine/expression.h"

namespace corvane {
namespace {

// Squares are the common case and are rounded once, as a*a: the C libraries' pow misrounds a
// few of them, and not the same ones on every platform.
double power(double a, double b) { return b == 2 ? a * a : std::pow(a, b); }

// A binary operator with both operands on the stack.
template <typename Operation>
bool onStack(const double* base, double*& top, Operation operation) {
  if (top - base < 2) return false;
  --top;
  top[-1] = operation(top[-1], top[0]);
  return true;
}

// A binary operator whose right operand was folded into its step.
template <typename Operation>
bool withRight(const double* base, double* top, double right, Operation operation) {
  if (top - base < 1) return false;
  top[-1] = operation(top[-1], right);
  return true;
}

}  // namespace

Symbol* Expression::variableOf(Step& step) {
  if (!step.symbol) step.symbol = context_->findVariable(postfix_[step.token].text);
  return step.symbol;  // no implicit zero: a missing variable stays missing
}

// Inline: it is the body of the evaluation loop, and a call per step costs as much as the step.
inline bool Expression::applyToken(Step& step, double* base, double*& top) {
  const auto multiply = std::multiplies<double>();
  const auto divide = std::divides<double>();
  const auto add = std::plus<double>();
  const auto subtract = std::minus<double>();
  switch (step.action) {
    case Action::Push:
      *top++ = step.value;
      return true;
    case Action::Read:
      if (!variableOf(step)) return false;
      *top++ = step.symbol->value;
      return true;
    case Action::Call: {
      if (!step.symbol) step.symbol = context_->findFunction(postfix_[step.token].text);
      if (!step.symbol || step.symbol->kind != SymbolKind::Function || !step.symbol->function) {
        return false;
      }
      double out = 0;
      double* calledTop = top;  // lets top itself stay in a register
      if (!step.symbol->function(&out, base, &calledTop)) return false;
      top = calledTop;
      *top++ = out;
      return true;
    }
    case Action::Plus:
      return top - base >= 1;
    case Action::Negate:
      if (top - base < 1) return false;
      top[-1] *= -1;
      return true;
    case Action::Nothing:
      return true;
    case Action::Refuse:
      return false;
    case Action::Power: return onStack(base, top, power);
    case Action::Multiply: return onStack(base, top, multiply);
    case Action::Divide: return onStack(base, top, divide);
    case Action::Add: return onStack(base, top, add);
    case Action::Subtract: return onStack(base, top, subtract);
    case Action::PowerNumber: return withRight(base, top, step.value, power);
    case Action::MultiplyNumber: return withRight(base, top, step.value, multiply);
    case Action::DivideNumber: return withRight(base, top, step.value, divide);
    case Action::AddNumber: return withRight(base, top, step.value, add);
    case Action::SubtractNumber: return withRight(base, top, step.value, subtract);
    case Action::PowerVariable:
      return variableOf(step) && withRight(base, top, step.symbol->value, power);
    case Action::MultiplyVariable:
      return variableOf(step) && withRight(base, top, step.symbol->value, multiply);
    case Action::DivideVariable:
      return variableOf(step) && withRight(base, top, step.symbol->value, divide);
    case Action::AddVariable:
      return variableOf(step) && withRight(base, top, step.symbol->value, add);
    case Action::SubtractVariable:
      return variableOf(step) && withRight(base, top, step.symbol->value, subtract);
  }
  return false;
}

bool Expression::evaluate() {
  result_ = 0;
  if (plan_ == Plan::Unresolved) verify();
  if (plan_ == Plan::Verified) {
    result_ = runVerified();
  } else if (!runChecked()) {
    return false;
  }
  // A refused assignment (to a function's name) still leaves the value in result_.
  return !assignment_ || assign(result_);
}

// A step adds at most one value and there are fewer steps than slots, so the stack can never be
// full when a step runs.
static_assert(kMaxTokens <= kValueStackSize);

bool Expression::runChecked() {
  if (plan_ == Plan::Refused) return false;
  double stack[kValueStackSize];
  double* top = stack;
  for (Step& step : steps_) {
    if (!applyToken(step, stack, top)) return false;
  }
  if (top == stack) return false;
  result_ = top[-1];  // anything below it is dropped
  return true;
}

// The top value stays in a register; the one below it is below[-1]. stack[0] takes the empty
// top of the first value pushed, so a program of n steps uses at most n slots.
double Expression::runVerified() const {
  double stack[kValueStackSize];
  double* below = stack;
  double top = 0;
  for (const VerifiedStep& step : verified_) {
    using enum VerifiedAction;
    switch (step.action) {
      case Push: *below++ = top; top = step.value; break;
      case Read: *below++ = top; top = *step.variable; break;
      case ReadSquare: *below++ = top; top = *step.variable * *step.variable; break;
      case ReadApply: *below++ = top; top = step.unary(*step.variable); break;
      case ScaledRead: *below++ = top; top = step.value * *step.variable; break;
      case Square: top = top * top; break;
      case Negate: top *= -1; break;
      case Apply: top = step.unary(top); break;
      case ApplyPair: top = step.binary(*--below, top); break;
      case ApplyPairNumber: top = step.binary(top, step.value); break;
      case Call: {
        *below++ = top;
        double out = 0;
        step.routine(&out, stack + 1, &below);  // cannot refuse: its arity was checked
        top = out;
        break;
      }
      case Power: top = power(*--below, top); break;
      case Multiply: top = *--below * top; break;
      case Divide: top = *--below / top; break;
      case Add: top = *--below + top; break;
      case Subtract: top = *--below - top; break;
      case PowerNumber: top = power(top, step.value); break;
      case MultiplyNumber: top = top * step.value; break;
      case DivideNumber: top = top / step.value; break;
      case AddNumber: top = top + step.value; break;
      case SubtractNumber: top = top - step.value; break;
      case PowerVariable: top = power(top, *step.variable); break;
      case MultiplyVariable: top = top * *step.variable; break;
      case DivideVariable: top = top / *step.variable; break;
      case AddVariable: top = top + *step.variable; break;
      case SubtractVariable: top = top - *step.variable; break;
    }
  }
  return top;  // anything below it is dropped
}

bool Expression::assign(double value) {
  if (target_) {
    target_->value = value;
    return true;
  }
  const std::string& name = postfix_.front().text;
  if (!context_->setVariable(name, value)) return false;  // the name of a function
  target_ = context_->findVariable(name);
  return true;
}

}  // namespace corvane
