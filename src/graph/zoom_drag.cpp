#include "graph/graph.h"

#include <cmath>
#include <cstdlib>

#include "graph/view_fit.h"

namespace corvane {

bool Graph::Zoom(double factor) {
  const double width = xMax - xMin;
  const double height = yMax - yMin;
  const double centreX = xMin + 0.5 * width;
  const double centreY = yMin + 0.5 * height;
  const double newWidth = width * factor;
  const double newHeight = height * factor;
  if (!SetRange(centreX - 0.5 * newWidth, centreX + 0.5 * newWidth, centreY - 0.5 * newHeight,
                centreY + 0.5 * newHeight, true))
    return false;
  RememberView();
  return true;
}

void Graph::ZoomIn() {
  host_.trace("ZoomIn");
  Zoom(1 / zoomFactor);
}

void Graph::ZoomOut() {
  host_.trace("ZoomOut");
  Zoom(zoomFactor);
}

namespace {

// The ranges scaled by factor about the point that the canvas pixel (column, row) stands for.
ViewRange ZoomAbout(const Graph& graph, std::int32_t column, std::int32_t row, double factor) {
  // The pixel's point as ColumnToX and RowToY give it, with the fraction taken first so that a
  // wide view does not overflow on the way.
  const double width = graph.canvas().width(), height = graph.canvas().height();
  const double x = graph.xMin + (graph.xMax - graph.xMin) * (column / width);
  const double y = graph.yMin + (graph.yMax - graph.yMin) * ((height - row) / height);
  return {x - (x - graph.xMin) * factor, x + (graph.xMax - x) * factor, y - (y - graph.yMin) * factor,
          y + (graph.yMax - y) * factor};
}

bool Accepted(const ViewRange& range) {
  return Graph::AcceptsRange(range.xMin, range.xMax, range.yMin, range.yMax);
}

}  // namespace

bool Graph::ZoomAround(std::int32_t column, std::int32_t row, double factor, bool redraw) {
  const ViewRange range = ZoomAbout(*this, column, row, factor);
  return SetRange(range.xMin, range.xMax, range.yMin, range.yMax, redraw);
}

void Graph::WheelZoom(std::int32_t column, std::int32_t row, std::int32_t delta) {
  host_.trace("WheelZoom");
  const std::int32_t notches = wheelNotches.add(delta);
  const double factor = notches > 0 ? 1 / zoomFactor : zoomFactor;
  const auto allowed = [&](std::int32_t count) {
    return Accepted(ZoomAbout(*this, column, row, std::pow(factor, count)));
  };
  // Past the most notches the range allows (it collapses zooming in, overflows zooming out) every
  // larger count is refused too, so halving between an allowed and a refused count finds it, in
  // a few dozen trials even for the largest turn.
  std::int32_t most = std::abs(notches);
  if (!allowed(most)) {
    std::int32_t refused = most;
    most = 0;
    while (refused - most > 1) {
      const std::int32_t middle = most + (refused - most) / 2;
      (allowed(middle) ? most : refused) = middle;
    }
  }
  if (most == 0) return;
  ZoomAround(column, row, std::pow(factor, most), true);
  RememberView();
}

void Graph::ResetView() {
  host_.trace("ResetView");
  if (options.graphMode != GraphMode::Rectangular) SetStep(-10, 10, false);
  SetRange(-10, 10, -10, 10, true);
  RememberView();
}

void Graph::BeginDrag(std::int32_t x, std::int32_t y) {
  dragX = x;
  dragY = y;
  host_.captureMouse();
  dragging = true;
}

void Graph::Drag(std::int32_t x, std::int32_t y) {
  if (!dragging) return;
  // 64-bit differences: positions anywhere in the 32-bit range cannot overflow.
  const double dx = double(std::int64_t(x) - dragX);
  const double dy = double(std::int64_t(y) - dragY);
  const double shiftX = (dx * (xMax - xMin)) / canvas_.width();
  const double shiftY = (dy * (yMax - yMin)) / canvas_.height();
  SetRange(xMin - shiftX, xMax - shiftX, yMin + shiftY, yMax + shiftY, true);
  dragX = x;
  dragY = y;
}

void Graph::EndDrag(std::int32_t x, std::int32_t y) {
  const bool wasDragging = dragging;
  Drag(x, y);
  dragging = false;
  host_.releaseMouseIfCaptured();
  if (wasDragging) RememberView();
}

}  // namespace corvane
