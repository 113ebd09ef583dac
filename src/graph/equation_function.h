#pragma once
// One equation of one variable (x for y = f(x), t in the curve modes), compiled once in a context
// of its own with the built-ins in a unit and the shared variables: its value at one point, or at
// many in one batch; not a number wherever the evaluation fails.
#include <span>
#include <string>

#include "engine/builtins.h"
#include "engine/eval_context.h"
#include "engine/expression.h"
#include "graph/shared_variables.h"

namespace corvane {

class Graph;

class EquationFunction {
 public:
  // An equation of the mode (its variable is the mode's); the shared variables and the equations
  // it may call may be none.
  EquationFunction(GraphMode mode, AngleUnit unit, const SharedVariables* shared,
                   const EquationReferences* references = nullptr);
  // An equation of the graph's mode as its plots see it: the graph's unit, shared variables and
  // equations.
  explicit EquationFunction(const Graph& graph);
  // The expression keeps a pointer to the context.
  EquationFunction(const EquationFunction&) = delete;
  EquationFunction& operator=(const EquationFunction&) = delete;

  bool compile(const std::string& text);
  // The exact derivative of that order (1 or 2) of the text instead, by the engine's rules of
  // calculus (not a difference quotient): not a number where it is undefined, as at a jump.
  bool compileDerivative(const std::string& text, int order);
  double at(double x);
  // ys as long as xs.
  void at(std::span<const double> xs, std::span<double> ys);

 private:
  std::string variable_;
  EvalContext context_;
  Expression expression_{context_};
};

}  // namespace corvane
