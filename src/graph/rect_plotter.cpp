/*
 * Samples y = f(x) curves once per canvas column and either draws them or passes their pieces to a
 * sink. ColumnValues compiles the text and fills matching rows of x and y; PlotRectangular hands
 * the y row to DrawColumnSamples, while TraceRectangular turns the same samples into pairs of
 * neighbouring points. Both paths ask JoinsPrevious which neighbours connect, so a traced curve
 * breaks at the same columns as the drawn one.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/expression.h"
#include "graph/column_values.h"
#include "graph/graph.h"
#include "graph/jump_rule.h"
#include "graph/plot_pieces.h"

namespace corvane {

namespace {

// Whether the curve joins sample i to the one before it: both finite, and no jump between them
// when the options break curves there.
bool JoinsPrevious(const Graph& graph, std::span<const double> ys, std::size_t i) {
  // The order of the tests matters: i > 0 protects ys[i - 1], and IsJump is asked only about two
  // finite values.
  return i > 0 && std::isfinite(ys[i]) && std::isfinite(ys[i - 1]) &&
         !(graph.options.breakAtJumps && IsJump(ys, i, graph.yMin, graph.yMax));
}

}  // namespace

bool ColumnValues(const Graph& graph, const std::string& text, std::span<double> xs, std::span<double> ys) {
  EvalContext context;
  PreparePlotContext(context, GraphMode::Rectangular, graph.options.angleUnit, graph.sharedVariables, &graph.references());
  Expression expression(context);
  if (!expression.compile(text)) return false;
  for (std::size_t column = 0; column < xs.size(); ++column)
    xs[column] = graph.ColumnToX(static_cast<std::int32_t>(column));
  // A failed batch flattens the whole row to 0, and the result is still true: false is kept for
  // text that does not compile, which leaves xs and ys untouched.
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
    // joined[i - 1] tells whether samples i - 1 and i connect. With three samples, entries 0 and 1
    // are decided here and entry 2 stays 0, as nothing follows the last sample.
    if (i > 0) joined[i - 1] = JoinsPrevious(*this, ys, i);
  }
  Pen(color).ColumnCurve(points, joined);
}

bool TraceRectangular(const Graph& graph, const std::string& text, PieceSink& sink) {
  const std::size_t width = static_cast<std::size_t>(graph.canvas().width());
  std::vector<double> samples(2 * width);
  const std::span<double> xs(samples.data(), width), ys(samples.data() + width, width);
  if (!ColumnValues(graph, text, xs, ys)) return false;
  const auto pointAt = [&](std::size_t i) {
    const std::int32_t column = static_cast<std::int32_t>(i);
    return PlotPoint{xs[i], ys[i], {column, graph.YToRow(ys[i]), double(column), graph.ExactRow(ys[i])}, column};
  };
  for (std::size_t i = 1; i < width; ++i)
    if (JoinsPrevious(graph, ys, i)) sink.piece(pointAt(i - 1), pointAt(i));
  return true;
}

}  // namespace corvane
