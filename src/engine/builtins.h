#pragma once
#include <optional>

#include "engine/eval_context.h"

namespace corvane {

// Adds the eighteen built-in functions (abs ... pi) in table order.
void registerBuiltins(EvalContext& context);

// What is known of a routine before it is called: how many values it takes and, for a built-in of
// one or two values, the arithmetic itself, which an evaluation may then apply directly.
struct RoutineShape {
  int arity = 0;
  double (*unary)(double) = nullptr;
  double (*binary)(double, double) = nullptr;
};

// The shape of a built-in's routine; none for any other routine, whose arity only it knows.
std::optional<RoutineShape> builtinShape(BuiltinFunction routine);

}  // namespace corvane
