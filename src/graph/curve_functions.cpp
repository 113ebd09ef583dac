#include <cmath>

#include "engine/builtins.h"
#include "graph/curve_plotter.h"

namespace corvane {

double EvalAtT(Expression& expression, double t) {
  expression.context().setVariable("t", t);
  expression.evaluate();
  return expression.result();
}

ParametricCurve::ParametricCurve() {
  registerBuiltins(xContext_);
  registerBuiltins(yContext_);
}

bool ParametricCurve::compile(const std::string& xText, const std::string& yText) {
  return x_.compile(xText) && y_.compile(yText);
}

void ParametricCurve::pointAt(double t, double& x, double& y) {
  x = EvalAtT(x_, t);
  y = EvalAtT(y_, t);
}

PolarCurve::PolarCurve() { registerBuiltins(context_); }

bool PolarCurve::compile(const std::string& rText) { return r_.compile(rText); }

void PolarCurve::pointAt(double t, double& x, double& y) {
  const double r = EvalAtT(r_, t);
  x = r * std::cos(t);
  y = r * std::sin(t);
}

void Graph::PlotParametric(const std::string& xText, const std::string& yText, Pixel color) {
  ParametricCurve curve;
  if (curve.compile(xText, yText)) TraceCurve(*this, curve, color);
}

void Graph::PlotPolar(const std::string& rText, Pixel color) {
  PolarCurve curve;
  if (curve.compile(rText)) TraceCurve(*this, curve, color);
}

}  // namespace corvane
