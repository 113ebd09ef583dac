#include "graph/curve_plotter.h"

#include <cmath>

#include "graph/plot_segment.h"

namespace corvane {

namespace {

struct CurvePoint {
  double t, x, y;
  std::int32_t px, py;
};

class CurveTracer {
 public:
  CurveTracer(Graph& graph, CurveFunction& curve, Pixel color)
      : graph_(graph), curve_(curve), color_(color) {}

  CurvePoint pointAt(double t) const {
    CurvePoint point{t, 0, 0, 0, 0};
    curve_.pointAt(t, point.x, point.y);
    point.px = graph_.XToColumn(point.x);
    point.py = graph_.YToRow(point.y);
    return point;
  }

  // The first half of every split is finished by recursion; the rest is halved by the loop,
  // always measuring from the moving start to the fixed end.
  void traceSegment(CurvePoint start, const CurvePoint& end, int depth) const {
    if (depth < kMaxTraceDepth) {
      for (int level = depth + 1;;) {
        const double dx = double(end.px) - double(start.px);
        const double dy = double(end.py) - double(start.py);
        if (dx * dx + dy * dy <= 3) break;
        const CurvePoint middle = pointAt((end.t + start.t) * 0.5);
        traceSegment(start, middle, level);
        start = middle;
        if (++level > kMaxTraceDepth) break;
      }
    }
    if (std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(end.x) &&
        std::isfinite(end.y)) {
      DrawPlotSegment(graph_.canvas(), start.px, start.py, end.px, end.py, color_);
    }
  }

 private:
  Graph& graph_;
  CurveFunction& curve_;
  Pixel color_;
};

}  // namespace

void TraceCurve(Graph& graph, CurveFunction& curve, Pixel color) {
  const CurveTracer tracer(graph, curve, color);
  // A multiplication by the double nearest 1/3; the interval ends accumulate by addition.
  const double step = (graph.tStop - graph.tStart) * (1.0 / 3.0);
  double tNext = graph.tStart + step;
  CurvePoint start = tracer.pointAt(graph.tStart);
  for (int interval = 0; interval < 3; ++interval) {
    const CurvePoint end = tracer.pointAt(tNext);
    tracer.traceSegment(start, end, 0);
    start = end;
    tNext = tNext + step;
  }
}

}  // namespace corvane
