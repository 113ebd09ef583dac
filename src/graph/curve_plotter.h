#pragma once
// The adaptive plotter of the parametric and polar modes: one subdivision, parameterised by how
// the curve's point at t is computed.
#include <string>

#include "engine/eval_context.h"
#include "engine/expression.h"
#include "graph/graph.h"

namespace corvane {

constexpr int kMaxTraceDepth = 10;

class CurveFunction {
 public:
  virtual ~CurveFunction() = default;
  // The curve's world point at parameter t.
  virtual void pointAt(double t, double& x, double& y) = 0;
};

// Draws the curve for t from tStart to tStop: three equal intervals, each halved while the pixels
// of its moving start and fixed end lie more than sqrt(3) apart, down to kMaxTraceDepth.
void TraceCurve(Graph& graph, CurveFunction& curve, Pixel color);

// Sets "t" and evaluates; the result is whatever the expression holds afterwards.
double EvalAtT(Expression& expression, double t);

// x = X(t), y = Y(t), each expression in a context of its own.
class ParametricCurve final : public CurveFunction {
 public:
  ParametricCurve();
  bool compile(const std::string& xText, const std::string& yText);
  void pointAt(double t, double& x, double& y) override;

 private:
  EvalContext xContext_, yContext_;
  Expression x_{xContext_}, y_{yContext_};
};

// x = R(t) cos t, y = R(t) sin t.
class PolarCurve final : public CurveFunction {
 public:
  PolarCurve();
  bool compile(const std::string& rText);
  void pointAt(double t, double& x, double& y) override;

 private:
  EvalContext context_;
  Expression r_{context_};
};

}  // namespace corvane
