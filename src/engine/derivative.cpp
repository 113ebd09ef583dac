#include "engine/derivative.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/builtins.h"
#include "engine/derivative_rules.h"

namespace corvane {
namespace {

using Node = StepTree::Node;

// The slope of a number: 0, or NaN for a number that is not finite (as if(c, a)'s NaN), so
// that where a function is undefined its derivative is too.
double SlopeOfNumber(double value) { return std::isfinite(value) ? 0 : std::numeric_limits<double>::quiet_NaN(); }

class Derivation {
 public:
  Derivation(StepTree& tree, const double* variable) : tree_(tree), variable_(variable) {}

  std::optional<Node> of(Node node) {
    // Operands come before the nodes that take them, so one pass in order finds every slope.
    const std::vector<bool> needed = reachable(node);
    slopes_.assign(static_cast<std::size_t>(node) + 1, -1);
    for (Node i = 0; i <= node; ++i) {
      if (!needed[i]) continue;
      const std::optional<Node> slope = slopeOf(i);
      if (!slope) return std::nullopt;
      slopes_[i] = *slope;
    }
    return slopes_[node];
  }

 private:
  std::vector<bool> reachable(Node node) const {
    std::vector<bool> needed(static_cast<std::size_t>(node) + 1);
    needed[node] = true;
    for (Node i = node; i >= 0; --i) {
      if (!needed[i]) continue;
      for (const Node operand : tree_.operands(i)) needed[operand] = true;
    }
    return needed;
  }

  bool isZero(Node node) const { return tree_.isNumber(node, 0); }

  std::optional<Node> slopeOf(Node node) {
    const Step& step = tree_.step(node);
    const std::span<const Node> taken = tree_.operands(node);
    const auto value = [&](int i) { return taken[i]; };
    const auto slope = [&](int i) { return slopes_[taken[i]]; };
    switch (step.op) {
      case Op::Number: return tree_.number(SlopeOfNumber(step.number));
      case Op::Read: return tree_.number(step.variable == variable_ ? 1 : 0);
      case Op::Negate: return tree_.negate(slope(0));
      case Op::Add: return tree_.add(slope(0), slope(1));
      case Op::Subtract: return tree_.subtract(slope(0), slope(1));
      case Op::Multiply: return product(value(0), slope(0), value(1), slope(1));
      case Op::Divide: return quotient(value(0), slope(0), value(1), slope(1));
      case Op::Power: return power(value(0), slope(0), value(1), slope(1));
      case Op::Apply:
      case Op::ApplyPair:
      case Op::ApplyTriple: {
        std::vector<Operand> operands;
        for (int i = 0; i < static_cast<int>(taken.size()); ++i) operands.push_back({value(i), slope(i)});
        return DerivativeOfCall(tree_, step, operands);
      }
      default: return std::nullopt;  // fused steps never reach a tree
    }
  }

  Node product(Node u, Node du, Node v, Node dv) {
    if (isZero(du)) return tree_.multiply(u, dv);
    if (isZero(dv)) return tree_.multiply(du, v);
    return tree_.add(tree_.multiply(du, v), tree_.multiply(u, dv));
  }

  Node quotient(Node u, Node du, Node v, Node dv) {
    if (isZero(dv)) return tree_.divide(du, v);
    const Node vv = tree_.power(v, tree_.number(2));
    if (isZero(du)) return tree_.divide(tree_.negate(tree_.multiply(u, dv)), vv);
    return tree_.divide(tree_.subtract(tree_.multiply(du, v), tree_.multiply(u, dv)), vv);
  }

  // u^v: the power rule where the exponent does not depend on the variable, the exponential
  // rule where the base does not, the general rule u^v (v' log u + v u'/u) otherwise.
  Node power(Node u, Node du, Node v, Node dv) {
    if (isZero(dv)) {
      const std::optional<double> n = tree_.numberOf(v);
      const Node lowered = n ? tree_.number(*n - 1) : tree_.subtract(v, tree_.number(1));
      return tree_.multiply(tree_.multiply(v, tree_.power(u, lowered)), du);
    }
    const Node logU = tree_.apply(FindBuiltin("log")->routine.unary, u);
    const Node uv = tree_.power(u, v);
    if (isZero(du)) return tree_.multiply(tree_.multiply(uv, logU), dv);
    const Node rate = tree_.add(tree_.multiply(dv, logU), tree_.divide(tree_.multiply(v, du), u));
    return tree_.multiply(uv, rate);
  }

  StepTree& tree_;
  const double* variable_;
  std::vector<Node> slopes_;
};

}  // namespace

std::optional<StepTree::Node> Differentiate(StepTree& tree, StepTree::Node node, const double* variable) {
  return Derivation(tree, variable).of(node);
}

}  // namespace corvane
