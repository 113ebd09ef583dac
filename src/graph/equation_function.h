#pragma once
// One equation of one variable (x for y = f(x), t in the curve modes), compiled once in a context
// of its own with the built-ins: its value at one point, or at many in one batch; not a number
// wherever the evaluation fails.
#include <span>
#include <string>

#include "engine/eval_context.h"
#include "engine/expression.h"

namespace corvane {

class EquationFunction {
 public:
  explicit EquationFunction(std::string variable = "x");
  // The expression keeps a pointer to the context.
  EquationFunction(const EquationFunction&) = delete;
  EquationFunction& operator=(const EquationFunction&) = delete;

  bool compile(const std::string& text);
  double at(double x);
  // ys as long as xs.
  void at(std::span<const double> xs, std::span<double> ys);

 private:
  std::string variable_;
  EvalContext context_;
  Expression expression_{context_};
};

}  // namespace corvane
