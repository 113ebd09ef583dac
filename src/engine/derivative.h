#pragma once
// Exact derivatives: the rules of calculus applied to an expression's steps, giving the steps of
// its derivative, which then run as any expression does (single or batch, fused, same bits as the
// derivative written out by hand where that computes the same way).
#include <optional>

#include "engine/step_tree.h"

namespace corvane {

// The derivative of the value of node with respect to the variable, as a node of the same tree;
// none when the value calls a routine that has no rule.
std::optional<StepTree::Node> Differentiate(StepTree& tree, StepTree::Node node, const double* variable);

}  // namespace corvane
