// Expression::evaluate: runs the compiled steps on a value stack that lives on the call stack.
#include <cmath>

#include "engine/expression.h"

namespace corvane {
namespace {

template <typename Operation>
bool applyBinary(const double* base, double*& top, Operation operation) {
  if (top - base < 2) return false;
  --top;
  top[-1] = operation(top[-1], top[0]);
  return true;
}

}  // namespace

bool Expression::evaluate() {
  result_ = 0;
  if (!compiled_) return false;  // a failed compile leaves nothing that may run
  if (assignment_ && postfix_.front().kind != TokenKind::Name) return false;  // 3 = 4

  double stack[kValueStackSize];
  double* top = stack;
  for (Step& step : steps_) {
    if (top == stack + kValueStackSize) return false;
    if (!applyToken(step, stack, top)) return false;
  }
  if (top == stack) return false;
  result_ = top[-1];  // anything below it is dropped
  // A refused assignment (to a function's name) still leaves the value in result_.
  return !assignment_ || assign(result_);
}

bool Expression::applyToken(Step& step, double* base, double*& top) {
  switch (step.action) {
    case Action::Push:
      *top++ = step.value;
      return true;
    case Action::Read:
      if (!step.symbol) step.symbol = context_->findVariable(postfix_[step.token].text);
      if (!step.symbol) return false;  // no implicit zero
      *top++ = step.symbol->value;
      return true;
    case Action::Call: {
      if (!step.symbol) step.symbol = context_->findFunction(postfix_[step.token].text);
      if (!step.symbol || step.symbol->kind != SymbolKind::Function || !step.symbol->function) {
        return false;
      }
      double out = 0;
      if (!step.symbol->function(&out, base, &top)) return false;
      *top++ = out;
      return true;
    }
    case Action::Power:
      return applyBinary(base, top, [](double a, double b) { return std::pow(a, b); });
    case Action::Plus:
      return top - base >= 1;
    case Action::Negate:
      if (top - base < 1) return false;
      top[-1] *= -1;
      return true;
    case Action::Multiply:
      return applyBinary(base, top, [](double a, double b) { return a * b; });
    case Action::Divide:
      return applyBinary(base, top, [](double a, double b) { return a / b; });
    case Action::Add:
      return applyBinary(base, top, [](double a, double b) { return a + b; });
    case Action::Subtract:
      return applyBinary(base, top, [](double a, double b) { return a - b; });
    case Action::Nothing:
      return true;
    case Action::Refuse:
      return false;
  }
  return false;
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
