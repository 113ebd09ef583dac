// Expression::verify: once every symbol the steps name exists, settles each step's stack effect
// ahead of the run and builds the verified form that evaluate then runs without checks.
#include <optional>

#include "engine/builtins.h"
#include "engine/expression.h"

namespace corvane {
namespace {

bool readsVariable(Action action) {
  switch (action) {
    case Action::Read:
    case Action::PowerVariable:
    case Action::MultiplyVariable:
    case Action::DivideVariable:
    case Action::AddVariable:
    case Action::SubtractVariable: return true;
    default: return false;
  }
}

// The arithmetic steps have a verified twin of the same name.
VerifiedAction arithmeticTwin(Action action) {
  switch (action) {
    case Action::Power: return VerifiedAction::Power;
    case Action::Multiply: return VerifiedAction::Multiply;
    case Action::Divide: return VerifiedAction::Divide;
    case Action::Add: return VerifiedAction::Add;
    case Action::Subtract: return VerifiedAction::Subtract;
    case Action::PowerNumber: return VerifiedAction::PowerNumber;
    case Action::MultiplyNumber: return VerifiedAction::MultiplyNumber;
    case Action::DivideNumber: return VerifiedAction::DivideNumber;
    case Action::AddNumber: return VerifiedAction::AddNumber;
    case Action::SubtractNumber: return VerifiedAction::SubtractNumber;
    case Action::PowerVariable: return VerifiedAction::PowerVariable;
    case Action::MultiplyVariable: return VerifiedAction::MultiplyVariable;
    case Action::DivideVariable: return VerifiedAction::DivideVariable;
    case Action::AddVariable: return VerifiedAction::AddVariable;
    default: return VerifiedAction::SubtractVariable;
  }
}

// How many values a step needs, how it changes their count, and what it becomes.
struct Effect {
  int needs = 0;
  int change = 0;
  std::optional<VerifiedStep> step;  // none for a step that changes nothing
};

// None when the step's effect cannot be known ahead: a routine that is not a built-in, or a step
// that always refuses.
std::optional<Effect> effectOf(const Step& step) {
  VerifiedStep verified;
  verified.value = step.value;
  if (readsVariable(step.action)) verified.variable = &step.symbol->value;
  switch (step.action) {
    case Action::Push: verified.action = VerifiedAction::Push; return Effect{0, 1, verified};
    case Action::Read: verified.action = VerifiedAction::Read; return Effect{0, 1, verified};
    case Action::Call: {
      if (!step.symbol->function) return std::nullopt;
      const std::optional<RoutineShape> shape = builtinShape(step.symbol->function);
      if (!shape) return std::nullopt;
      verified.action = shape->unary    ? VerifiedAction::Apply
                        : shape->binary ? VerifiedAction::ApplyPair
                                        : VerifiedAction::Call;
      verified.unary = shape->unary;
      verified.binary = shape->binary;
      verified.routine = step.symbol->function;
      return Effect{shape->arity, 1 - shape->arity, verified};
    }
    case Action::Plus: return Effect{1, 0, std::nullopt};
    case Action::Negate: verified.action = VerifiedAction::Negate; return Effect{1, 0, verified};
    case Action::Nothing: return Effect{0, 0, std::nullopt};
    case Action::Refuse: return std::nullopt;
    case Action::Power:
    case Action::Multiply:
    case Action::Divide:
    case Action::Add:
    case Action::Subtract: verified.action = arithmeticTwin(step.action); return Effect{2, -1, verified};
    default:
      // Squares are the same a*a that power computes for them.
      const bool square = step.action == Action::PowerNumber && step.value == 2;
      verified.action = square ? VerifiedAction::Square : arithmeticTwin(step.action);
      return Effect{1, 0, verified};
  }
}

// Adds step to the program, as one step with the one before it where the pair has a single form.
void append(std::vector<VerifiedStep>& program, const VerifiedStep& step) {
  if (!program.empty()) {
    VerifiedStep& last = program.back();
    const auto fuse = [&](VerifiedAction pair) {
      last.action = pair;
      if (step.unary) last.unary = step.unary;
      if (step.binary) last.binary = step.binary;
      if (step.variable) last.variable = step.variable;
    };
    using enum VerifiedAction;
    if (last.action == Read && step.action == Square) return fuse(ReadSquare);
    if (last.action == Read && step.action == Apply) return fuse(ReadApply);
    if (last.action == Push && step.action == MultiplyVariable) return fuse(ScaledRead);
    if (last.action == Push && step.action == ApplyPair) return fuse(ApplyPairNumber);
  }
  program.push_back(step);
}

}  // namespace

void Expression::verify() {
  for (Step& step : steps_) {
    if (step.symbol) continue;
    const std::string& name = postfix_[step.token].text;
    if (readsVariable(step.action)) step.symbol = context_->findVariable(name);
    if (step.action == Action::Call) step.symbol = context_->findFunction(name);
    if (!step.symbol && (readsVariable(step.action) || step.action == Action::Call)) return;
  }
  // Every symbol exists, and stays as it is: the effects below hold for good.
  plan_ = Plan::Checked;
  std::vector<VerifiedStep> program;
  int depth = 0;
  for (const Step& step : steps_) {
    const std::optional<Effect> effect = effectOf(step);
    if (!effect || depth < effect->needs) return;  // the checked run finds the same failure
    depth += effect->change;
    if (effect->step) append(program, *effect->step);
  }
  if (depth == 0) return;  // nothing to keep as the result
  verified_ = std::move(program);
  plan_ = Plan::Verified;
}

}  // namespace corvane
