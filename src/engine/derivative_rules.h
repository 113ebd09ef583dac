#pragma once
// The derivative of one call of a routine: the rules of the language's functions and of the
// routines their derivatives call in turn.
#include <optional>
#include <span>
#include <string_view>

#include "engine/step_tree.h"

namespace corvane {

// A value and its derivative, both nodes of one tree.
struct Operand {
  StepTree::Node value;
  StepTree::Node slope;
};

// The derivative of a call step (Apply, ApplyPair, ApplyTriple) of operands: the chain rule with
// the routine's own rule; none for a routine without one.
std::optional<StepTree::Node> DerivativeOfCall(StepTree& tree, const Step& call, std::span<const Operand> operands);

// Whether the language's function of that name has a rule (every one does).
bool HasDerivativeRule(std::string_view builtinName);

}  // namespace corvane
