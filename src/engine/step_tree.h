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

  // Adds the steps' values to the tree and gives the node of the one they leave on top (values
  // left below it are never used); none when a step would find too few values or nothing is
  // left. The steps must not be fused.
  std::optional<Node> append(std::span<const Step> steps);

  const Step& step(Node node) const { return nodes_[node].step; }
  std::span<const Node> operands(Node node) const;
  // The node's value when it is a number.
  std::optional<double> numberOf(Node node) const;
  bool isNumber(Node node, double value) const;

  // The steps of a node's value. A value that several nodes take is computed once, first, and
  // copied where it is taken again; the end drops those values from below the result.
  void emit(Node node, std::vector<Step>& out) const;
  // The node's value with replacement wherever it reads the variable.
  Node substitute(Node node, const double* variable, Node replacement);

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
  Node make(const Step& step, std::span<const Node> operands);
  Node make(const Step& step, std::initializer_list<Node> operands);

  // Which nodes the value of node takes, directly or not, and how many nodes take each.
  std::vector<int> usesBelow(Node node) const;

  std::vector<Entry> nodes_;
  std::vector<Node> operands_;
};

}  // namespace corvane
