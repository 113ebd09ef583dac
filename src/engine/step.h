#pragma once
// The one form an expression runs in: a list of steps over a stack of values. A step reads at
// most one variable and one number, and calls at most two routines; its stack effect is fixed,
// which lets a list be verified once and then run with no check per step.
#include <cstdint>

#include "engine/routine.h"

namespace corvane {

// What a step does, with v the variable it reads, n its number and f, g, h its routines; t is the top
// value and b the one below it.
enum class Op : std::uint8_t {
  // Push one value.
  Number,      // n
  Read,        // v
  ReadSquare,  // v * v
  ReadScaled,  // n * v
  ReadApply,   // f(v)
  // Replace the top value.
  Keep,    // t (a unary plus: it only needs a value)
  Negate,  // t * -1
  Square,  // t * t
  Apply,   // f(t)
  // Combine the top value with an operand r that the step gives: t op r, or g(t, r).
  PowerNumber, MultiplyNumber, DivideNumber, AddNumber, SubtractNumber, ApplyNumber,  // r = n
  PowerVariable, MultiplyVariable, DivideVariable, AddVariable, SubtractVariable, ApplyVariable,  // r = v
  AddScaled, SubtractScaled,  // r = n * v
  PowerApplied, MultiplyApplied, DivideApplied, AddApplied, SubtractApplied, ApplyApplied,  // r = f(v)
  // Replace the top two values by one: b op t, or g(b, t).
  Power, Multiply, Divide, Add, Subtract, ApplyPair,
  // Replace the top three values by one: h(c, b, t), c the deepest.
  ApplyTriple,
  // A value computed once and used again: push a copy of the value k below the top (0: the top
  // itself); drop the k values below the top.
  Copy, Nip,
  // The end of a list of steps.
  Return,
};
inline constexpr int kOpCount = static_cast<int>(Op::Return) + 1;

struct Step {
  Op op = Op::Number;
  int count = 0;  // k of Copy and Nip
  double number = 0;
  const double* variable = nullptr;  // a symbol's value (symbols are never removed)
  Routine::Unary unary = nullptr;
  Routine::Binary binary = nullptr;
  Routine::Ternary ternary = nullptr;
};

// How many values a step needs on the stack, and by how many it changes their count.
struct StackEffect {
  int needs;
  int change;
};

constexpr StackEffect EffectOf(const Step& step) {
  const Op op = step.op;
  if (op <= Op::ReadApply) return {0, 1};
  if (op <= Op::ApplyApplied) return {1, 0};
  if (op <= Op::ApplyPair) return {2, -1};
  if (op == Op::ApplyTriple) return {3, -2};
  if (op == Op::Copy) return {step.count + 1, 1};
  if (op == Op::Nip) return {step.count + 1, -step.count};
  return {0, 0};
}

}  // namespace corvane
