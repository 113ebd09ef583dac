#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "graph/column_values.h"
#include "graph/graph.h"
#include "graph/jump_rule.h"

namespace corvane {

bool ColumnValues(const Graph& graph, const std::string& text, std::span<double> xs, std::span<double> ys) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  if (!expression.compile(text)) return false;
  for (std::size_t column = 0; column < xs.size(); ++column)
    xs[column] = graph.ColumnToX(static_cast<std::int32_t>(column));
  if (!expression.evaluateBatch("x", xs, ys)) std::fill(ys.begin(), ys.end(), 0.0);
  return true;
}

void Graph::PlotRectangular(const std::string& text, Pixel color) {
  // Every column's x, then its y: the whole row in one batch.
  const std::size_t width = static_cast<std::size_t>(canvas_.width());
  std::vector<double> samples(2 * width);
  const std::span<double> xs(samples.data(), width), ys(samples.data() + width, width);
  if (ColumnValues(*this, text, xs, ys)) DrawColumnSamples(ys, color);
}

void Graph::DrawColumnSamples(std::span<const double> ys, Pixel color) {
  std::vector<PenPoint> points(ys.size());
  std::vector<std::uint8_t> joined(ys.size(), 0);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const std::int32_t column = static_cast<std::int32_t>(i);
    points[i] = {column, YToRow(ys[i]), double(column), ExactRow(ys[i])};
    if (i > 0)
      joined[i - 1] = std::isfinite(ys[i]) && std::isfinite(ys[i - 1]) && !(options.breakAtJumps && IsJump(ys, i, yMin, yMax));
  }
  Pen(color).ColumnCurve(points, joined);
}

}  // namespace corvane
