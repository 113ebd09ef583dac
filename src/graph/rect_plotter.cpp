#include <cmath>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "graph/graph.h"
#include "graph/plot_segment.h"

namespace corvane {

void Graph::PlotRectangular(const std::string& text, Pixel color) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  if (!expression.compile(text)) return;

  const int width = canvas_.width();
  double previousY = 0;
  std::int32_t previousRow = 0;
  for (std::int32_t column = 0; column < width; ++column) {
    context.setVariable("x", ColumnToX(column));
    const double y = expression.evaluate() ? expression.result() : 0;
    const std::int32_t row = YToRow(y);
    if (column > 0 && std::isfinite(y) && std::isfinite(previousY)) {
      DrawPlotSegment(canvas_, column - 1, previousRow, column, row, color);
    }
    previousY = y;
    previousRow = row;
  }
}

}  // namespace corvane
