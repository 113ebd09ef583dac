#pragma once
// The plotters' rules with one evaluation per sample, in the order of a column-by-column walk and
// of a depth-first subdivision: the pictures the batched plotters must draw, and the per-value
// replot the benchmarks compare them with. The curves' pieces are drawn by the clipped walk, or,
// where a benchmark compares with it, by the full walk.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "graph/curve_plotter.h"
#include "graph/graph.h"
#include "graph/line_stepper.h"
#include "graph/plot_segment.h"

namespace corvane::plain {

// Sets the variable, evaluates once, and takes whatever result() then holds.
inline double EvaluatedAt(Expression& expression, const char* variable, double value) {
  expression.context().setVariable(variable, value);
  expression.evaluate();
  return expression.result();
}

using SegmentDrawer = void (*)(Canvas&, std::int32_t, std::int32_t, std::int32_t, std::int32_t, Pixel);

// A piece as its rule says: rows clamped to three heights, then every point of the walk visited,
// those inside the canvas written.
inline void WalkedSegment(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                          Pixel color) {
  const int limit = 3 * canvas.height();
  LineStepper stepper;
  stepper.start(x0, std::clamp(y0, -limit, limit), x1, std::clamp(y1, -limit, limit));
  int x = 0, y = 0;
  while (stepper.next(x, y)) canvas.plot(x, y, color);
  canvas.plot(x, y, color);
}

inline void Rectangular(Graph& graph, const std::string& text, Pixel color) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  if (!expression.compile(text)) return;
  double previousY = 0;
  std::int32_t previousRow = 0;
  for (std::int32_t column = 0; column < graph.canvas().width(); ++column) {
    context.setVariable("x", graph.ColumnToX(column));
    const double y = expression.evaluate() ? expression.result() : 0;
    const std::int32_t row = graph.YToRow(y);
    if (column > 0 && std::isfinite(y) && std::isfinite(previousY)) {
      DrawColumnStep(graph.canvas(), column - 1, previousRow, row, color);
    }
    previousY = y;
    previousRow = row;
  }
}

struct Point {
  int index;
  double t, x, y;
  std::int32_t px, py;
};

// The subdivision as a recursion: the first half finished first, the rest halved by the loop.
class Tracer {
 public:
  Tracer(Graph& graph, std::function<void(double, double&, double&)> at, Pixel color, SegmentDrawer draw)
      : graph_(graph), at_(std::move(at)), color_(color), draw_(draw) {}

  void trace() {
    Point start = pointAt(0);
    for (int interval = 1; interval <= 3; ++interval) {
      const Point end = pointAt(interval * kCurvePieces / 3);
      segment(start, end, 0);
      start = end;
    }
  }

 private:
  Point pointAt(int index) const {
    Point point{index, CurveParameter(graph_, index), 0, 0, 0, 0};
    at_(point.t, point.x, point.y);
    point.px = graph_.XToColumn(point.x);
    point.py = graph_.YToRow(point.y);
    return point;
  }

  void segment(Point start, const Point& end, int depth) const {
    if (depth < kMaxTraceDepth) {
      for (int level = depth + 1;;) {
        const double dx = double(end.px) - double(start.px), dy = double(end.py) - double(start.py);
        if (dx * dx + dy * dy <= 3) break;
        const Point middle = pointAt((start.index + end.index) / 2);
        segment(start, middle, level);
        start = middle;
        if (++level > kMaxTraceDepth) break;
      }
    }
    if (std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(end.x) && std::isfinite(end.y)) {
      draw_(graph_.canvas(), start.px, start.py, end.px, end.py, color_);
    }
  }

  Graph& graph_;
  std::function<void(double, double&, double&)> at_;
  Pixel color_;
  SegmentDrawer draw_;
};

inline void Parametric(Graph& graph, const std::string& xText, const std::string& yText, Pixel color,
                       SegmentDrawer draw = DrawPlotSegment) {
  EvalContext xContext, yContext;
  registerBuiltins(xContext);
  registerBuiltins(yContext);
  Expression x(xContext), y(yContext);
  if (!x.compile(xText) || !y.compile(yText)) return;
  Tracer(graph, [&](double t, double& px, double& py) {
    px = EvaluatedAt(x, "t", t);
    py = EvaluatedAt(y, "t", t);
  }, color, draw).trace();
}

inline void Polar(Graph& graph, const std::string& rText, Pixel color, SegmentDrawer draw = DrawPlotSegment) {
  EvalContext context;
  registerBuiltins(context);
  Expression r(context);
  if (!r.compile(rText)) return;
  Tracer(graph, [&](double t, double& px, double& py) {
    const double radius = EvaluatedAt(r, "t", t);
    px = radius * std::cos(t);
    py = radius * std::sin(t);
  }, color, draw).trace();
}

// Every slot of texts in the graph's mode, over what the canvas holds.
inline void Plots(Graph& graph, const std::array<std::string, kEquationSlots>& texts,
                  SegmentDrawer draw = DrawPlotSegment) {
  const auto& colors = graph.options.graphColors;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    const std::string& text = texts[slot];
    if (text.empty()) continue;
    switch (graph.options.graphMode) {
      case GraphMode::Parametric:
        if (slot % 2 == 0) Parametric(graph, text, texts[slot + 1], colors[slot / 2], draw);
        break;
      case GraphMode::Polar: Polar(graph, text, colors[slot], draw); break;
      default: Rectangular(graph, text, colors[slot]); break;
    }
  }
}

// The background and axes of Replot, then every slot by the plain rules.
inline void Replot(Graph& graph, const std::array<std::string, kEquationSlots>& texts) {
  graph.equationTexts = {};
  graph.Replot();
  Plots(graph, texts);
}

}  // namespace corvane::plain
