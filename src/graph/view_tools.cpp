// The zoom tools beyond the fixed factor: the view history, Zoom Fit, Equal Scale and the box.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graph/column_values.h"
#include "graph/curve_plotter.h"
#include "graph/graph.h"
#include "graph/trace_cursor.h"
#include "graph/view_fit.h"

namespace corvane {
namespace {

// Points per curve the curve modes' fit samples, evenly over t: the plotter's most.
constexpr int kFitSamples = 3073;

struct CurveSamples {
  std::vector<double> xs, ys;
};

// Every plotted curve's values: the columns' y (rectangular), or evenly spaced points in t.
CurveSamples SampleCurves(const Graph& graph) {
  CurveSamples samples;
  const auto& texts = graph.equationTexts;
  const std::size_t width = static_cast<std::size_t>(graph.canvas().width());
  if (graph.options.graphMode == GraphMode::Rectangular) {
    std::vector<double> xs(width), ys(width);
    for (int curve : PlottedCurves(graph))
      if (ColumnValues(graph, texts[curve], xs, ys)) samples.ys.insert(samples.ys.end(), ys.begin(), ys.end());
    return samples;
  }
  std::vector<double> ts(kFitSamples), xs(kFitSamples), ys(kFitSamples);
  for (int i = 0; i < kFitSamples; ++i)
    ts[i] = graph.tStart + (graph.tStop - graph.tStart) * (double(i) / (kFitSamples - 1));
  const bool pairs = graph.options.graphMode == GraphMode::Parametric;
  for (int curve : PlottedCurves(graph)) {
    ParametricCurve pair(graph.options.angleUnit, graph.sharedVariables);
    PolarCurve polar(graph.options.angleUnit, graph.sharedVariables);
    CurveFunction* function = nullptr;
    if (pairs ? pair.compile(texts[2 * curve], texts[2 * curve + 1]) : polar.compile(texts[curve]))
      function = pairs ? static_cast<CurveFunction*>(&pair) : &polar;
    if (!function) continue;
    function->pointsAt(ts, xs, ys);
    samples.xs.insert(samples.xs.end(), xs.begin(), xs.end());
    samples.ys.insert(samples.ys.end(), ys.begin(), ys.end());
  }
  return samples;
}

// Shows a view of the history: t only where it differs, so the rectangular mode's fields stay.
bool ShowView(Graph& graph, const std::optional<GraphView>& view) {
  if (!view) return false;
  if (view->tStart != graph.tStart || view->tStop != graph.tStop) graph.SetStep(view->tStart, view->tStop, false);
  return graph.SetRange(view->xMin, view->xMax, view->yMin, view->yMax, true);
}

}  // namespace

GraphView Graph::View() const { return {xMin, xMax, yMin, yMax, tStart, tStop}; }

void Graph::RememberView() { history.Remember(View()); }

bool Graph::PreviousView() {
  host_.trace("PreviousView");
  return ShowView(*this, history.Back());
}

bool Graph::NextView() {
  host_.trace("NextView");
  return ShowView(*this, history.Forward());
}

bool Graph::ZoomFit() {
  host_.trace("ZoomFit");
  CurveSamples samples = SampleCurves(*this);
  const std::optional<ValueSpan> y = FitSpan(std::move(samples.ys));
  if (!y) return false;
  ValueSpan x{xMin, xMax};
  if (options.graphMode != GraphMode::Rectangular) {
    const std::optional<ValueSpan> fitted = FitSpan(std::move(samples.xs));
    if (!fitted) return false;
    x = *fitted;
  }
  if (!SetRange(x.low, x.high, y->low, y->high, true)) return false;
  RememberView();
  return true;
}

bool Graph::EqualScale() {
  host_.trace("EqualScale");
  const ViewRange range = EqualScaleRange({xMin, xMax, yMin, yMax}, canvas_.width(), canvas_.height());
  if (!SetRange(range.xMin, range.xMax, range.yMin, range.yMax, true)) return false;
  RememberView();
  return true;
}

bool Graph::ZoomToBox(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  host_.trace("ZoomBox");
  if (std::abs(std::int64_t(x1) - x0) < kMinZoomBoxSide || std::abs(std::int64_t(y1) - y0) < kMinZoomBoxSide)
    return false;
  // Each edge's value as ZoomAround finds a pixel's, the fraction first.
  const auto xAt = [&](std::int32_t column) { return xMin + (xMax - xMin) * (double(column) / canvas_.width()); };
  const auto yAt = [&](std::int32_t row) {
    return yMin + (yMax - yMin) * ((double(canvas_.height()) - row) / canvas_.height());
  };
  if (!SetRange(xAt(std::min(x0, x1)), xAt(std::max(x0, x1)), yAt(std::max(y0, y1)), yAt(std::min(y0, y1)), true))
    return false;
  RememberView();
  return true;
}

}  // namespace corvane
