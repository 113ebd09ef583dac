#pragma once
// The slope dy/dx of a plotted curve at a point, from the engine's exact derivatives: of the
// equation (rectangular), y'(t)/x'(t) of a pair (parametric), and of x = r cos t, y = r sin t
// (polar). Not a number where the slope is undefined: off the domain, at a jump, at a vertical
// tangent, or where the engine has no rule for a function the curve uses.
#include <string>

#include "engine/eval_context.h"
#include "engine/expression.h"

namespace corvane {

class Graph;

class CurveSlope {
 public:
  CurveSlope(const Graph& graph, int curve);
  // The expression keeps a pointer to the context.
  CurveSlope(const CurveSlope&) = delete;
  CurveSlope& operator=(const CurveSlope&) = delete;

  // At x (rectangular) or t (the curve modes).
  double at(double position);

 private:
  std::string variable_;
  EvalContext context_;
  Expression expression_{context_};
  bool compiled_ = false;
};

}  // namespace corvane
