#pragma once
// The run loop, the same for a single evaluation and a batch: each step applied to every lane of
// the run. Lanes hold one value each (ScalarLanes) or a block of values of the batch variable
// (BlockLanes); the steps were verified, so no step checks the stack.
#include <cmath>
#include <span>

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
//   pushNumber(n)        push n
//   push(v, f)           push f(*v)
//   apply(f)             top = f(top)
//   combineWith(v, f)    top = f(top, *v)
//   combine(f)           the two top values a, b become f(a, b)
// Returns the lanes as the last step leaves them.
template <typename Lanes>
Lanes Run(std::span<const Step> steps, Lanes lanes) {
  using namespace arithmetic;
  for (const Step& step : steps) {
    // Each case reads only the fields it uses.
    const double& n = step.number;
    const double* const& v = step.variable;
    const Routine::Unary& f = step.unary;
    const Routine::Binary& g = step.binary;
    switch (step.op) {
      case Op::Number: lanes.pushNumber(n); break;
      case Op::Read: lanes.push(v, kSame); break;
      case Op::ReadSquare: lanes.push(v, kSquare); break;
      case Op::ReadScaled: lanes.push(v, [n](double a) { return n * a; }); break;
      case Op::ReadApply: lanes.push(v, f); break;
      case Op::Keep: break;
      case Op::Negate: lanes.apply(kNegate); break;
      case Op::Square: lanes.apply(kSquare); break;
      case Op::Apply: lanes.apply(f); break;
      case Op::PowerNumber: lanes.apply([n](double t) { return Power(t, n); }); break;
      case Op::MultiplyNumber: lanes.apply([n](double t) { return t * n; }); break;
      case Op::DivideNumber: lanes.apply([n](double t) { return t / n; }); break;
      case Op::AddNumber: lanes.apply([n](double t) { return t + n; }); break;
      case Op::SubtractNumber: lanes.apply([n](double t) { return t - n; }); break;
      case Op::ApplyNumber: lanes.apply([g, n](double t) { return g(t, n); }); break;
      case Op::PowerVariable: lanes.combineWith(v, kPower); break;
      case Op::MultiplyVariable: lanes.combineWith(v, kMultiply); break;
      case Op::DivideVariable: lanes.combineWith(v, kDivide); break;
      case Op::AddVariable: lanes.combineWith(v, kAdd); break;
      case Op::SubtractVariable: lanes.combineWith(v, kSubtract); break;
      case Op::ApplyVariable: lanes.combineWith(v, g); break;
      case Op::AddScaled: lanes.combineWith(v, [n](double t, double a) { return t + n * a; }); break;
      case Op::SubtractScaled: lanes.combineWith(v, [n](double t, double a) { return t - n * a; }); break;
      case Op::Power: lanes.combine(kPower); break;
      case Op::Multiply: lanes.combine(kMultiply); break;
      case Op::Divide: lanes.combine(kDivide); break;
      case Op::Add: lanes.combine(kAdd); break;
      case Op::Subtract: lanes.combine(kSubtract); break;
      case Op::ApplyPair: lanes.combine(g); break;
    }
  }
  return lanes;
}

}  // namespace corvane
