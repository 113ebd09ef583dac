#pragma once
// The compiled form of a postfix list that evaluate runs: one step per token, except that a
// number or variable right before a binary operator is folded into that operator's step. The
// folded step fails exactly when the two tokens would, so results are the same, with one
// dispatch less.
#include <cstdint>

#include "engine/eval_context.h"

namespace corvane {

// Where a binary step finds its right operand.
enum class Operand : std::uint8_t { Stack, Number, Variable };

enum class Action : std::uint8_t {
  Push, Read, Call, Plus, Negate, Nothing, Refuse,
  Power, Multiply, Divide, Add, Subtract,
  PowerNumber, MultiplyNumber, DivideNumber, AddNumber, SubtractNumber,
  PowerVariable, MultiplyVariable, DivideVariable, AddVariable, SubtractVariable,
};

struct Step {
  Action action = Action::Refuse;
  std::uint32_t token = 0;   // index in the postfix list of the token that names the symbol
  double value = 0;          // the number of Push and of the ...Number actions
  Symbol* symbol = nullptr;  // looked up on first use and then kept (symbols are never removed)
};

}  // namespace corvane
