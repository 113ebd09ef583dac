#pragma once
// The adaptive plotter of the parametric and polar modes: one subdivision, parameterised by how
// the curve's points are computed.
#include <span>
#include <string>

#include "engine/eval_context.h"
#include "engine/expression.h"
#include "graph/curve_pieces.h"
#include "graph/graph.h"
#include "graph/plot_pieces.h"
#include "graph/polar_directions.h"

namespace corvane {

// The parameter of the end of the index-th finest piece (0 to kCurvePieces), computed from the
// index rather than accumulated, so that the middle of -10 to 10 is 0 exactly.
double CurveParameter(const Graph& graph, int index);

class CurveFunction {
 public:
  virtual ~CurveFunction() = default;
  // The curve's world points at the parameters ts, one per parameter; xs and ys are as long as ts.
  virtual void pointsAt(std::span<const double> ts, std::span<double> xs, std::span<double> ys) = 0;
};

// Traces the curve for t from tStart to tStop: three equal intervals, each halved while the pixels
// of its ends lie more than sqrt(3) apart, down to kMaxTraceDepth halvings; every piece end's t is
// CurveParameter of its index, which is also its step. The pieces of one halving level are
// computed together and handed to sink level by level.
void TraceCurve(const Graph& graph, CurveFunction& curve, PieceSink& sink);
// The same, drawn into the graph's canvas: one curve has one colour, so the order of its pieces
// does not show.
void TraceCurve(Graph& graph, CurveFunction& curve, Pixel color);

// The point at radius r and angle t, t in unit: with t in degrees a quarter turn is exact.
void PolarPoint(double r, double t, AngleUnit unit, double& x, double& y);

// x = X(t), y = Y(t), each expression in a context of its own with the built-ins in unit and the
// shared variables (none when null). A failed evaluation gives what result() then holds.
class ParametricCurve final : public CurveFunction {
 public:
  ParametricCurve(AngleUnit unit, const SharedVariables* shared);
  bool compile(const std::string& xText, const std::string& yText);
  void pointsAt(std::span<const double> ts, std::span<double> xs, std::span<double> ys) override;

 private:
  EvalContext xContext_, yContext_;
  Expression x_{xContext_}, y_{yContext_};
};

// x = R(t) cos t, y = R(t) sin t, t and the built-ins in unit, with the shared variables; the
// directions from the memo when one is given (prepared for unit).
class PolarCurve final : public CurveFunction {
 public:
  PolarCurve(AngleUnit unit, const SharedVariables* shared, PolarDirections* directions = nullptr);
  bool compile(const std::string& rText);
  void pointsAt(std::span<const double> ts, std::span<double> xs, std::span<double> ys) override;

 private:
  AngleUnit unit_;
  PolarDirections* directions_;
  EvalContext context_;
  Expression r_{context_};
};

}  // namespace corvane
