#include "engine/step_tree.h"

#include <algorithm>
#include <utility>

#include "engine/run.h"

namespace corvane {

std::optional<StepTree> StepTree::Of(std::span<const Step> steps) {
  StepTree tree;
  std::vector<Node> values;
  for (const Step& step : steps) {
    const StackEffect effect = EffectOf(step.op);
    if (static_cast<int>(values.size()) < effect.needs) return std::nullopt;
    if (step.op == Op::Keep) continue;  // a unary plus only needs its value
    const auto taken = values.end() - effect.needs;
    Node node;
    switch (effect.needs) {
      case 0: node = tree.make(step, {}); break;
      case 1: node = tree.make(step, {taken[0]}); break;
      case 2: node = tree.make(step, {taken[0], taken[1]}); break;
      default: node = tree.make(step, {taken[0], taken[1], taken[2]}); break;
    }
    values.erase(taken, values.end());
    values.push_back(node);
  }
  if (values.empty()) return std::nullopt;
  tree.root_ = values.back();
  return tree;
}

std::span<const StepTree::Node> StepTree::operands(Node node) const {
  const Entry& entry = nodes_[node];
  return std::span<const Node>(operands_).subspan(entry.first, entry.count);
}

std::optional<double> StepTree::numberOf(Node node) const {
  const Step& s = step(node);
  if (s.op != Op::Number) return std::nullopt;
  return s.number;
}

bool StepTree::isNumber(Node node, double value) const {
  const std::optional<double> n = numberOf(node);
  return n && *n == value;
}

void StepTree::emit(Node node, std::vector<Step>& out) const {
  // Depth first without recursion: a long sum is a deep tree.
  std::vector<std::pair<Node, int>> pending{{node, 0}};
  while (!pending.empty()) {
    auto& [current, next] = pending.back();
    const std::span<const Node> taken = operands(current);
    if (next < static_cast<int>(taken.size())) {
      const Node operand = taken[next++];
      pending.emplace_back(operand, 0);
      continue;
    }
    out.push_back(step(current));
    pending.pop_back();
  }
}

std::size_t StepTree::emittedSize(Node node, std::size_t limit) const {
  // Operands always come before the nodes that take them.
  std::vector<std::size_t> sizes(static_cast<std::size_t>(node) + 1);
  for (Node i = 0; i <= node; ++i) {
    std::size_t size = 1;
    for (const Node operand : operands(i)) size = std::min(size + sizes[operand], limit + 1);
    sizes[i] = size;
  }
  return sizes[node];
}

StepTree::Node StepTree::make(const Step& step, std::initializer_list<Node> operands) {
  nodes_.push_back({step, static_cast<int>(operands_.size()), static_cast<int>(operands.size())});
  operands_.insert(operands_.end(), operands);
  return static_cast<Node>(nodes_.size()) - 1;
}

StepTree::Node StepTree::number(double value) { return make({.op = Op::Number, .number = value}, {}); }

StepTree::Node StepTree::read(const double* variable) { return make({.op = Op::Read, .variable = variable}, {}); }

StepTree::Node StepTree::negate(Node t) {
  if (const std::optional<double> n = numberOf(t)) return number(*n * -1);
  return make({.op = Op::Negate}, {t});
}

// Sums and products of two numbers are folded: the same roundings as when they run.
StepTree::Node StepTree::add(Node b, Node t) {
  if (isNumber(b, 0)) return t;
  if (isNumber(t, 0)) return b;
  if (numberOf(b) && numberOf(t)) return number(*numberOf(b) + *numberOf(t));
  return make({.op = Op::Add}, {b, t});
}

StepTree::Node StepTree::subtract(Node b, Node t) {
  if (isNumber(t, 0)) return b;
  if (isNumber(b, 0)) return negate(t);
  if (numberOf(b) && numberOf(t)) return number(*numberOf(b) - *numberOf(t));
  return make({.op = Op::Subtract}, {b, t});
}

// No product with 0 is dropped: 0 times infinity or NaN is NaN.
StepTree::Node StepTree::multiply(Node b, Node t) {
  if (isNumber(b, 1)) return t;
  if (isNumber(t, 1)) return b;
  if (isNumber(b, -1)) return negate(t);
  if (isNumber(t, -1)) return negate(b);
  if (numberOf(b) && numberOf(t)) return number(*numberOf(b) * *numberOf(t));
  return make({.op = Op::Multiply}, {b, t});
}

StepTree::Node StepTree::divide(Node b, Node t) {
  if (isNumber(t, 1)) return b;
  if (numberOf(b) && numberOf(t)) return number(*numberOf(b) / *numberOf(t));
  return make({.op = Op::Divide}, {b, t});
}

// pow(b, 1) is b and pow(b, 0) is 1 for every b, NaN included.
StepTree::Node StepTree::power(Node b, Node t) {
  if (isNumber(t, 1)) return b;
  if (isNumber(t, 0)) return number(1);
  if (numberOf(b) && numberOf(t)) return number(Power(*numberOf(b), *numberOf(t)));
  return make({.op = Op::Power}, {b, t});
}

StepTree::Node StepTree::apply(Routine::Unary routine, Node t) {
  return make({.op = Op::Apply, .unary = routine}, {t});
}

StepTree::Node StepTree::apply(Routine::Binary routine, Node b, Node t) {
  return make({.op = Op::ApplyPair, .binary = routine}, {b, t});
}

StepTree::Node StepTree::apply(Routine::Ternary routine, Node c, Node b, Node t) {
  return make({.op = Op::ApplyTriple, .ternary = routine}, {c, b, t});
}

}  // namespace corvane
