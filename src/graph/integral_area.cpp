/*
 * Ties the integrator to a graph's curves: it integrates one, words the result and paints the area
 * under it. An area carries its own equation text, which is what gets compiled for the shading,
 * while the colour comes from its slot; AreaHolds tells whether the two still match.
 */
#include "graph/integral_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/equation_function.h"
#include "graph/graph.h"
#include "graph/key_points.h"
#include "graph/readout_text.h"

namespace corvane {

Integral IntegrateCurve(const Graph& graph, int curve, double from, double to) {
  EquationFunction f(graph);
  // The slot's text is read only after DrawsCurve has accepted the slot. A refusal returns the
  // default Integral, which IntegralReadout words as "does not converge".
  if (graph.options.graphMode != GraphMode::Rectangular || !graph.DrawsCurve(curve) ||
      !f.compile(graph.equationTexts[curve]))
    return {};
  return Integrate([&f](std::span<const double> xs, std::span<double> ys) { f.at(xs, ys); }, from, to);
}

std::string IntegralReadout(int curve, double from, double to, const Integral& result) {
  std::string text = "\xE2\x88\xAB " + KeyPointCurveName(curve, -1) + " from " + SignificantText(from) + " to " +
                     SignificantText(to) + " = ";
  if (!result.converged) return text + "does not converge";
  return text + DecimalWithin(result.value, result.value - result.error, result.value + result.error);
}

bool AreaHolds(const Graph& graph, const IntegralArea& area) {
  return graph.options.graphMode == GraphMode::Rectangular && graph.DrawsCurve(area.curve) &&
         graph.equationTexts[area.curve] == area.text;
}

std::vector<AreaColumn> AreaColumns(const Graph& graph, const IntegralArea& area) {
  EquationFunction f(graph);
  if (!f.compile(area.text)) return {};
  // The ends may come in descending order, which matters for the integral's sign but not for which
  // columns lie between them.
  const double low = std::min(area.from, area.to), high = std::max(area.from, area.to);
  std::vector<double> xs, ys;
  std::vector<int> columns;
  for (int column = 0; column < graph.canvas().width(); ++column) {
    const double x = graph.ColumnToX(column);
    if (x >= low && x <= high) {
      xs.push_back(x);
      // Grows in step with xs, so that index i pairs a column with its value after the single
      // batch call.
      columns.push_back(column);
    }
  }
  ys.resize(xs.size());
  f.at(xs, ys);
  std::vector<AreaColumn> found;
  for (std::size_t i = 0; i < xs.size(); ++i) found.push_back({columns[i], ys[i]});
  return found;
}

void ShadeArea(Graph& graph, const IntegralArea& area) {
  Canvas& canvas = graph.canvas();
  if (!canvas.hasPixels()) return;
  const int width = canvas.width(), height = canvas.height();
  const Pixel color = AreaColor(graph.options.backColor, graph.options.graphColors[area.curve]);
  // Rows beyond the canvas are clamped to just outside it, so the fills stay short.
  const auto row = [&](double y) { return std::clamp(graph.YToRow(y), -1, height); };
  const int axis = row(0);
  for (const AreaColumn& at : AreaColumns(graph, area)) {
    if (!std::isfinite(at.y)) continue;
    const int curveRow = row(at.y);
    // With height 100 and the axis at row 40, a curve above the canvas has row -1 and fills rows 0
    // to 40. With both above, top is 0 and bottom -1, so nothing is filled.
    const int top = std::max(std::min(axis, curveRow), 0), bottom = std::min(std::max(axis, curveRow), height - 1);
    for (int y = top; y <= bottom; ++y) canvas.pixels()[std::size_t(y) * width + at.column] = color;
  }
}

}  // namespace corvane
