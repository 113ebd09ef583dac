/*
 * Replays a list of steps on a stack of node numbers to build a tree of values, rewrites that
 * tree, and writes it back as steps. Nodes are appended and never altered, and a node's number is
 * above those of its operands, so plain loops over the numbers replace recursion: downward to
 * count uses, upward to emit or substitute. A node may have several takers; emit uses the counts
 * to compute such a value once.
 */
#include "engine/step_tree.h"

#include <algorithm>
#include <utility>

#include "engine/run.h"

namespace corvane {

std::optional<StepTree::Node> StepTree::append(std::span<const Step> steps) {
  std::vector<Node> values;
  for (const Step& step : steps) {
    const StackEffect effect = EffectOf(step);
    // Copy and Nip need count + 1 values, so this test also keeps their iterator arithmetic below
    // within the vector.
    if (static_cast<int>(values.size()) < effect.needs) return std::nullopt;
    switch (step.op) {
      case Op::Keep: continue;  // a unary plus only needs its value
      // Pushes the same node number again, so the value gains a taker instead of a twin; count 0
      // is end()[-1], the top.
      case Op::Copy: values.push_back(values.end()[-1 - step.count]); continue;
      // Keeps the top: with a, b, c on the stack and count 2, a and b go and c stays.
      case Op::Nip: values.erase(values.end() - 1 - step.count, values.end() - 1); continue;
      default: break;
    }
    const auto taken = values.end() - effect.needs;
    Node node;
    switch (effect.needs) {
      case 0: node = make(step, {}); break;
      case 1: node = make(step, {taken[0]}); break;
      case 2: node = make(step, {taken[0], taken[1]}); break;
      default: node = make(step, {taken[0], taken[1], taken[2]}); break;
    }
    // Only now may the operands go: taken points into values, and make had to read them first,
    // deepest first.
    values.erase(taken, values.end());
    values.push_back(node);
  }
  if (values.empty()) return std::nullopt;
  return values.back();
}

// The span views operands_, so it holds only until the next make, which may move that storage.
std::span<const StepTree::Node> StepTree::operands(Node node) const {
  const Entry& entry = nodes_[node];
  return std::span<const Node>(operands_).subspan(entry.first, entry.count);
}

std::optional<double> StepTree::numberOf(Node node) const {
  const Step& s = step(node);
  if (s.op != Op::Number) return std::nullopt;
  return s.number;
}

// A number that is NaN equals nothing, so it meets none of the builders' tests for 0, 1 or -1.
bool StepTree::isNumber(Node node, double value) const {
  const std::optional<double> n = numberOf(node);
  return n && *n == value;
}

std::vector<int> StepTree::usesBelow(Node node) const {
  // Operands always come before the nodes that take them.
  std::vector<int> uses(static_cast<std::size_t>(node) + 1);
  // The result itself counts as one use, which starts the walk.
  uses[node] = 1;
  for (Node i = node; i >= 0; --i) {
    // Going down, every taker of i has been visited by now, so a zero is final: the value of node
    // does not depend on i. A node that takes the same operand twice adds two uses.
    if (uses[i] == 0) continue;
    for (const Node operand : operands(i)) ++uses[operand];
  }
  return uses;
}

// With s = a + b, the product s * s becomes Read a, Read b, Add, Copy 0, Copy 1, Multiply, Nip 1:
// s is written first at position 0, copied twice, then dropped from below the product.
void StepTree::emit(Node node, std::vector<Step>& out) const {
  const std::vector<int> uses = usesBelow(node);
  std::vector<int> position(uses.size(), -1);  // where a value computed once lies on the stack
  // Counts only the values pushed by this call, so position is relative to where its steps begin.
  int depth = 0;
  // Depth first without recursion: a long sum is a deep tree.
  const auto write = [&](Node value) {
    std::vector<std::pair<Node, int>> pending{{value, 0}};
    while (!pending.empty()) {
      auto& [current, next] = pending.back();
      if (position[current] >= 0) {
        // Position counts from the bottom and Copy from the top: with depth 3, the value at
        // position 0 is count 2.
        out.push_back({.op = Op::Copy, .count = depth - 1 - position[current]});
        ++depth;
        pending.pop_back();
        continue;
      }
      const std::span<const Node> taken = operands(current);
      if (next < static_cast<int>(taken.size())) {
        // next must advance before emplace_back, which may move the pairs and leave both
        // references dangling.
        const Node operand = taken[next++];
        pending.emplace_back(operand, 0);
        continue;
      }
      out.push_back(step(current));
      depth += EffectOf(step(current)).change;
      pending.pop_back();
    }
  };
  // A number or a variable is read again as cheaply as it is copied.
  int computedOnce = 0;
  // In rising order, a shared value that takes another shared value finds it already placed and
  // copies it.
  for (Node i = 0; i < node; ++i) {
    if (uses[i] < 2 || operands(i).empty()) continue;
    write(i);
    // write leaves exactly one more value on the stack, so the new one lies in the top slot.
    position[i] = depth - 1;
    ++computedOnce;
  }
  write(node);
  // The shared values lie directly below the result, one slot each, so one Nip removes them all.
  if (computedOnce > 0) out.push_back({.op = Op::Nip, .count = computedOnce});
}

// Builds new nodes along the paths that lead to the variable and leaves the old ones intact, so
// other trees that share them keep their values. now[i] is the node that stands in for i; rising
// order fills it for operands before their takers.
StepTree::Node StepTree::substitute(Node node, const double* variable, Node replacement) {
  std::vector<int> uses = usesBelow(node);
  std::vector<Node> now(uses.size());
  for (Node i = 0; i <= node; ++i) {
    if (uses[i] == 0) continue;
    const Step& s = step(i);
    if (s.op == Op::Read && s.variable == variable) {
      now[i] = replacement;
      continue;
    }
    const std::span<const Node> taken = operands(i);
    // A node whose operands all stay is kept itself, which preserves sharing. Numbers and other
    // variables have no operands and pass here too.
    if (std::none_of(taken.begin(), taken.end(), [&](Node operand) { return now[operand] != operand; })) {
      now[i] = i;
      continue;
    }
    // A vector of its own is needed: taken views operands_, and make must not insert a range of
    // that vector into itself.
    std::vector<Node> changed;
    for (const Node operand : taken) changed.push_back(now[operand]);
    // make does not simplify: putting 0 for x in x + 1 leaves an Add of two numbers.
    now[i] = make(s, changed);
  }
  return now[node];
}

StepTree::Node StepTree::make(const Step& step, std::span<const Node> operands) {
  // The size of operands_ before the insert is where this node's operands will start, so the entry
  // has to be recorded first.
  nodes_.push_back({step, static_cast<int>(operands_.size()), static_cast<int>(operands.size())});
  operands_.insert(operands_.end(), operands.begin(), operands.end());
  return static_cast<Node>(nodes_.size()) - 1;
}

StepTree::Node StepTree::make(const Step& step, std::initializer_list<Node> operands) {
  return make(step, std::span<const Node>(operands.begin(), operands.size()));
}

StepTree::Node StepTree::number(double value) { return make({.op = Op::Number, .number = value}, {}); }

StepTree::Node StepTree::read(const double* variable) { return make({.op = Op::Read, .variable = variable}, {}); }

StepTree::Node StepTree::negate(Node t) {
  // Multiplies by -1 because that is the arithmetic of the Negate step.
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
  // A product with -1 is what Negate computes, so the number operand can go.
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
  // b stays in the tree, but this result does not take it, so emit writes no steps for it on this
  // account.
  if (isNumber(t, 0)) return number(1);
  if (numberOf(b) && numberOf(t)) return number(Power(*numberOf(b), *numberOf(t)));
  return make({.op = Op::Power}, {b, t});
}

// Routines are not called while the tree is built: even on a number operand, the call stays a
// step.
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
