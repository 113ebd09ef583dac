#pragma once
// The form evaluate runs once every symbol of an expression exists and the stack effect of every
// step has been checked ahead of the run: no step can find too few values, so none tests for
// them. The top value is kept apart from the stack, and a few common pairs of steps are one step
// that computes exactly what the pair computes, operands in the same order.
#include <cstdint>

#include "engine/eval_context.h"

namespace corvane {

enum class VerifiedAction : std::uint8_t {
  Push,             // value
  Read,             // *variable
  ReadSquare,       // *variable * *variable: a variable followed by ^2
  ReadApply,        // unary(*variable): a built-in of one value on a variable
  ScaledRead,       // value * *variable: a number times a variable
  Square,           // top * top: ^2
  Negate,           // top * -1
  Apply,            // unary(top)
  ApplyPair,        // binary(below, top)
  ApplyPairNumber,  // binary(top, value): a built-in of two values whose second is a number
  Call,             // routine with the whole stack
  Power, Multiply, Divide, Add, Subtract,  // below op top
  PowerNumber, MultiplyNumber, DivideNumber, AddNumber, SubtractNumber,  // top op value
  PowerVariable, MultiplyVariable, DivideVariable, AddVariable, SubtractVariable,  // top op *variable
};

struct VerifiedStep {
  VerifiedAction action = VerifiedAction::Push;
  double value = 0;
  const double* variable = nullptr;
  double (*unary)(double) = nullptr;
  double (*binary)(double, double) = nullptr;
  BuiltinFunction routine = nullptr;
};

}  // namespace corvane
