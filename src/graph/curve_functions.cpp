/*
 * Turns parametric and polar equation texts into batches of x and y for TraceCurve, which draws in
 * a colour or feeds a sink. Each curve object prepares its contexts on construction and must
 * compile before pointsAt is called. Text that does not compile draws nothing.
 */
#include "graph/curve_plotter.h"

namespace corvane {

void PolarPoint(double r, double t, AngleUnit unit, double& x, double& y) {
  const Direction direction = PolarDirection(t, unit);
  x = r * direction.cos;
  y = r * direction.sin;
}

ParametricCurve::ParametricCurve(AngleUnit unit, const SharedVariables* shared) {
  PreparePlotContext(xContext_, GraphMode::Parametric, unit, shared);
  PreparePlotContext(yContext_, GraphMode::Parametric, unit, shared);
}

bool ParametricCurve::compile(const std::string& xText, const std::string& yText) {
  // A failing x text leaves the y text uncompiled, so the pair is usable only when this returns
  // true.
  return x_.compile(xText) && y_.compile(yText);
}

void ParametricCurve::pointsAt(std::span<const double> ts, std::span<double> xs, std::span<double> ys) {
  // A failed batch leaves in each result what result() holds after that evaluation.
  x_.evaluateBatch("t", ts, xs);
  y_.evaluateBatch("t", ts, ys);
}

PolarCurve::PolarCurve(AngleUnit unit, const SharedVariables* shared, PolarDirections* directions)
    : unit_(unit), directions_(directions) {
  PreparePlotContext(context_, GraphMode::Polar, unit, shared);
}

bool PolarCurve::compile(const std::string& rText) { return r_.compile(rText); }

void PolarCurve::pointsAt(std::span<const double> ts, std::span<double> xs, std::span<double> ys) {
  // xs holds the radii until the loop turns them into x.
  r_.evaluateBatch("t", ts, xs);
  for (std::size_t i = 0; i < ts.size(); ++i) {
    const Direction direction = directions_ ? directions_->At(ts[i]) : PolarDirection(ts[i], unit_);
    // y comes first because the next line overwrites the radius: for r = 2 with cos 0 and sin 1,
    // the reverse order would give y = 0 instead of 2.
    ys[i] = xs[i] * direction.sin;
    xs[i] *= direction.cos;
  }
}

bool TracePieces(const Graph& graph, int curve, PieceSink& sink) {
  const auto& texts = graph.equationTexts;
  switch (graph.options.graphMode) {
    case GraphMode::Parametric: {
      ParametricCurve pair(graph.options.angleUnit, graph.sharedVariables);
      // Parametric texts lie in pairs, x before y: curve 1 reads texts 2 and 3. The other modes
      // use one text per curve.
      if (!pair.compile(texts[2 * curve], texts[2 * curve + 1])) return false;
      TraceCurve(graph, pair, sink);
      return true;
    }
    case GraphMode::Polar: {
      PolarCurve polar(graph.options.angleUnit, graph.sharedVariables);
      if (!polar.compile(texts[curve])) return false;
      TraceCurve(graph, polar, sink);
      return true;
    }
    case GraphMode::Rectangular:
      break;
  }
  return TraceRectangular(graph, texts[curve], sink);
}

void Graph::PlotParametric(const std::string& xText, const std::string& yText, Pixel color) {
  ParametricCurve curve(options.angleUnit, sharedVariables);
  if (curve.compile(xText, yText)) TraceCurve(*this, curve, color);
}

void Graph::PlotPolar(const std::string& rText, Pixel color) {
  // The directions must be prepared for this range and unit before the curve reads them through
  // its pointer, which refers to the graph's own member.
  polarDirections_.Prepare(tStart, tStop, options.angleUnit);
  PolarCurve curve(options.angleUnit, sharedVariables, &polarDirections_);
  if (curve.compile(rText)) TraceCurve(*this, curve, color);
}

}  // namespace corvane
