// FuseSteps: fewer steps for the same arithmetic. A value pushed only to be combined right away
// becomes the operand of the step that combines it, and steps on numbers alone are done once here.
#include <array>

#include "engine/program.h"
#include "engine/run.h"
#include "engine/scalar_lanes.h"

namespace corvane {
namespace {

bool ReplacesTop(const Step& step) {
  const StackEffect effect = EffectOf(step);
  return effect.needs == 1 && effect.change == 0;
}

// A step that combines the top two values, given the right one by the step that pushed it instead:
// a number, a variable, a scaled variable or a routine of a variable.
std::optional<Op> WithRightOperand(Op combine, Op operand) {
  struct Forms {
    Op combine;
    Op number, variable;
    std::optional<Op> scaled;
    Op applied;
  };
  using enum Op;
  constexpr Forms kForms[] = {
      {Power, PowerNumber, PowerVariable, std::nullopt, PowerApplied},
      {Multiply, MultiplyNumber, MultiplyVariable, std::nullopt, MultiplyApplied},
      {Divide, DivideNumber, DivideVariable, std::nullopt, DivideApplied},
      {Add, AddNumber, AddVariable, AddScaled, AddApplied},
      {Subtract, SubtractNumber, SubtractVariable, SubtractScaled, SubtractApplied},
      {ApplyPair, ApplyNumber, ApplyVariable, std::nullopt, ApplyApplied},
  };
  for (const Forms& forms : kForms) {
    if (forms.combine != combine) continue;
    switch (operand) {
      case Number: return forms.number;
      case Read: return forms.variable;
      case ReadScaled: return forms.scaled;
      case ReadApply: return forms.applied;
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

// A step on the top value alone, applied to a number pushed right before it.
double Folded(const Step& number, const Step& step) {
  const std::array<Step, 3> steps{number, step, Step{.op = Op::Return}};
  double stack[2];
  return Run(steps.data(), ScalarLanes(stack)).top();
}

// A power of two is the square it computes.
Step Normal(Step step) {
  if (step.op == Op::PowerNumber && step.number == 2) step.op = Op::Square;
  return step;
}

// The one step that does what first and then second do, if there is one.
std::optional<Step> Fused(const Step& first, const Step& second) {
  using enum Op;
  if (first.op == Number && ReplacesTop(second) && !second.variable) {
    return Step{.op = Number, .number = Folded(first, second)};
  }
  if (const std::optional<Op> op = WithRightOperand(second.op, first.op)) {
    return Normal({.op = *op, .number = first.number, .variable = first.variable, .unary = first.unary,
                   .binary = second.binary});
  }
  const double* const v = first.variable;
  if (first.op == Read) {
    // x^2 and x*x are both x*x; 3*x and x*3 are the same product.
    if (second.op == Square || (second.op == MultiplyVariable && second.variable == v)) {
      return Step{.op = ReadSquare, .variable = v};
    }
    if (second.op == Apply) return Step{.op = ReadApply, .variable = v, .unary = second.unary};
    if (second.op == MultiplyNumber) return Step{.op = ReadScaled, .number = second.number, .variable = v};
  }
  if (first.op == Number && second.op == MultiplyVariable) {
    return Step{.op = ReadScaled, .number = first.number, .variable = second.variable};
  }
  return std::nullopt;
}

}  // namespace

void FuseSteps(std::vector<Step>& steps) {
  std::size_t kept = 0;  // steps[0, kept) is the fused list so far
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Step step = Normal(steps[i]);
    if (step.op == Op::Keep) continue;  // verified: it only needed a value
    while (kept > 0) {
      const std::optional<Step> fused = Fused(steps[kept - 1], step);
      if (!fused) break;
      step = *fused;
      --kept;
    }
    steps[kept++] = step;
  }
  steps.resize(kept);
}

}  // namespace corvane
