#pragma once
// Steps seen as a tree of values, for rewriting an expression (its derivative): each node is one
// unfused step with the nodes of the values it takes. The builders simplify only where the
// arithmetic is exact, so a rewritten tree computes what its plain form computes, bit for bit.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/step.h"

namespace corvane {

class StepTree {
 public:
  using Node = int;

  // The tree of the value the steps leave on top (values left below it are never used); none
  // when a step would find too few values or nothing is left. The steps must not be fused.
  static std::optional<StepTree> Of(std::span<const Step> steps);

  Node root() const { return root_; }
  const Step& step(Node node) const { return nodes_[node].step; }
  std::span<const Node> operands(Node node) const;
  // The node's value when it is a number.
  std::optional<double> numberOf(Node node) const;
  bool isNumber(Node node, double value) const;

  // The steps of a node's value, its operands' first; a shared node is written once per use.
  void emit(Node node, std::vector<Step>& out) const;
  // How many steps emit would write, or more than limit.
  std::size_t emittedSize(Node node, std::size_t limit) const;

  Node number(double value);
  Node read(const double* variable);
  Node negate(Node t);
  Node add(Node b, Node t);
  Node subtract(Node b, Node t);
  Node multiply(Node b, Node t);
  Node divide(Node b, Node t);
  Node power(Node b, Node t);
  Node apply(Routine::Unary routine, Node t);
  Node apply(Routine::Binary routine, Node b, Node t);
  Node apply(Routine::Ternary routine, Node c, Node b, Node t);

 private:
  struct Entry {
    Step step;
    int first = 0;  // where its operands start in operands_
    int count = 0;
  };
  Node make(const Step& step, std::initializer_list<Node> operands);

  std::vector<Entry> nodes_;
  std::vector<Node> operands_;
  Node root_ = -1;
};

}  // namespace corvane
