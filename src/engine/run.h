#pragma once
// The run loop, the same for a single evaluation and a batch: each step applied to every lane of
// the run. Lanes hold one value each (ScalarLanes) or a block of values of the batch variable
// (BlockLanes); the steps were verified, so no step checks the stack.
#include <cmath>
#include <iterator>

#include "engine/step.h"

namespace corvane {

// Squares are the common case and are rounded once, as a*a: the C libraries' pow misrounds a
// few of them, and not the same ones on every platform.
inline double Power(double a, double b) { return b == 2 ? a * a : std::pow(a, b); }

namespace arithmetic {
inline constexpr auto kSame = [](double a) { return a; };
inline constexpr auto kSquare = [](double a) { return a * a; };
inline constexpr auto kNegate = [](double a) { return a * -1; };
inline constexpr auto kPower = [](double a, double b) { return Power(a, b); };
inline constexpr auto kMultiply = [](double a, double b) { return a * b; };
inline constexpr auto kDivide = [](double a, double b) { return a / b; };
inline constexpr auto kAdd = [](double a, double b) { return a + b; };
inline constexpr auto kSubtract = [](double a, double b) { return a - b; };
}  // namespace arithmetic

// Lanes are a small value that Run keeps in registers; they provide, each for all their lanes:
//   pushNumber(n)          push n
//   push(v, h)             push h(*v)
//   apply(f)               top = f(top)
//   combineWith(v, h, f)   top = f(top, h(*v))
//   combine(f)             the two top values b, t become f(b, t)
//   combineThree(f)        the three top values c, b, t become f(c, b, t)
//   copy(k)                push the value k below the top
//   nip(k)                 drop the k values below the top
// Runs the steps from first up to the Return that ends them; returns the lanes as the last step
// leaves them.
//
// Each step's code ends with its own jump to the next step's code: the processor predicts those
// jumps, one per kind of step, far better than the single jump of a switch in a loop.
template <typename Lanes>
Lanes Run(const Step* first, Lanes lanes) {
  using namespace arithmetic;
  // The code of each Op, in the order of Op.
  static void* const kCode[] = {
      &&Number, &&Read, &&ReadSquare, &&ReadScaled, &&ReadApply,
      &&Keep, &&Negate, &&Square, &&Apply,
      &&PowerNumber, &&MultiplyNumber, &&DivideNumber, &&AddNumber, &&SubtractNumber, &&ApplyNumber,
      &&PowerVariable, &&MultiplyVariable, &&DivideVariable, &&AddVariable, &&SubtractVariable, &&ApplyVariable,
      &&AddScaled, &&SubtractScaled,
      &&PowerApplied, &&MultiplyApplied, &&DivideApplied, &&AddApplied, &&SubtractApplied, &&ApplyApplied,
      &&Power, &&Multiply, &&Divide, &&Add, &&Subtract, &&ApplyPair,
      &&ApplyTriple,
      &&Copy, &&Nip,
      &&Return,
  };
  static_assert(std::size(kCode) == kOpCount);

  const Step* step = first;
  const auto scaled = [](double n) { return [n](double a) { return n * a; }; };
#define CORVANE_NEXT_STEP goto* kCode[static_cast<int>((++step)->op)]

  goto* kCode[static_cast<int>(step->op)];
Number: lanes.pushNumber(step->number); CORVANE_NEXT_STEP;
Read: lanes.push(step->variable, kSame); CORVANE_NEXT_STEP;
ReadSquare: lanes.push(step->variable, kSquare); CORVANE_NEXT_STEP;
ReadScaled: lanes.push(step->variable, scaled(step->number)); CORVANE_NEXT_STEP;
ReadApply: lanes.push(step->variable, step->unary); CORVANE_NEXT_STEP;
Keep: CORVANE_NEXT_STEP;
Negate: lanes.apply(kNegate); CORVANE_NEXT_STEP;
Square: lanes.apply(kSquare); CORVANE_NEXT_STEP;
Apply: lanes.apply(step->unary); CORVANE_NEXT_STEP;
PowerNumber: lanes.apply([r = step->number](double t) { return Power(t, r); }); CORVANE_NEXT_STEP;
MultiplyNumber: lanes.apply([r = step->number](double t) { return t * r; }); CORVANE_NEXT_STEP;
DivideNumber: lanes.apply([r = step->number](double t) { return t / r; }); CORVANE_NEXT_STEP;
AddNumber: lanes.apply([r = step->number](double t) { return t + r; }); CORVANE_NEXT_STEP;
SubtractNumber: lanes.apply([r = step->number](double t) { return t - r; }); CORVANE_NEXT_STEP;
ApplyNumber: lanes.apply([g = step->binary, r = step->number](double t) { return g(t, r); }); CORVANE_NEXT_STEP;
PowerVariable: lanes.combineWith(step->variable, kSame, kPower); CORVANE_NEXT_STEP;
MultiplyVariable: lanes.combineWith(step->variable, kSame, kMultiply); CORVANE_NEXT_STEP;
DivideVariable: lanes.combineWith(step->variable, kSame, kDivide); CORVANE_NEXT_STEP;
AddVariable: lanes.combineWith(step->variable, kSame, kAdd); CORVANE_NEXT_STEP;
SubtractVariable: lanes.combineWith(step->variable, kSame, kSubtract); CORVANE_NEXT_STEP;
ApplyVariable: lanes.combineWith(step->variable, kSame, step->binary); CORVANE_NEXT_STEP;
AddScaled: lanes.combineWith(step->variable, scaled(step->number), kAdd); CORVANE_NEXT_STEP;
SubtractScaled: lanes.combineWith(step->variable, scaled(step->number), kSubtract); CORVANE_NEXT_STEP;
PowerApplied: lanes.combineWith(step->variable, step->unary, kPower); CORVANE_NEXT_STEP;
MultiplyApplied: lanes.combineWith(step->variable, step->unary, kMultiply); CORVANE_NEXT_STEP;
DivideApplied: lanes.combineWith(step->variable, step->unary, kDivide); CORVANE_NEXT_STEP;
AddApplied: lanes.combineWith(step->variable, step->unary, kAdd); CORVANE_NEXT_STEP;
SubtractApplied: lanes.combineWith(step->variable, step->unary, kSubtract); CORVANE_NEXT_STEP;
ApplyApplied: lanes.combineWith(step->variable, step->unary, step->binary); CORVANE_NEXT_STEP;
Power: lanes.combine(kPower); CORVANE_NEXT_STEP;
Multiply: lanes.combine(kMultiply); CORVANE_NEXT_STEP;
Divide: lanes.combine(kDivide); CORVANE_NEXT_STEP;
Add: lanes.combine(kAdd); CORVANE_NEXT_STEP;
Subtract: lanes.combine(kSubtract); CORVANE_NEXT_STEP;
ApplyPair: lanes.combine(step->binary); CORVANE_NEXT_STEP;
ApplyTriple: lanes.combineThree(step->ternary); CORVANE_NEXT_STEP;
Copy: lanes.copy(step->count); CORVANE_NEXT_STEP;
Nip: lanes.nip(step->count); CORVANE_NEXT_STEP;
Return: return lanes;
#undef CORVANE_NEXT_STEP
}

}  // namespace corvane
