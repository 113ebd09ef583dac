#include "graph/graph.h"

#include <cstdlib>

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

bool Graph::ZoomAround(std::int32_t column, std::int32_t row, double factor, bool redraw) {
  // The pixel's point as ColumnToX and RowToY give it, with the fraction taken first so that a
  // wide view does not overflow on the way.
  const double x = xMin + (xMax - xMin) * (double(column) / canvas_.width());
  const double y = yMin + (yMax - yMin) * ((double(canvas_.height()) - row) / canvas_.height());
  return SetRange(x - (x - xMin) * factor, x + (xMax - x) * factor, y - (y - yMin) * factor,
                  y + (yMax - y) * factor, redraw);
}

void Graph::WheelZoom(std::int32_t column, std::int32_t row, std::int32_t delta) {
  host_.trace("WheelZoom");
  const std::int32_t notches = wheelNotches.add(delta);
  const double factor = notches > 0 ? 1 / zoomFactor : zoomFactor;
  bool zoomed = false;
  // A refused step (a collapsed or overflowed range) ends the turn, as for the zoom buttons.
  for (std::int32_t step = 0; step < std::abs(notches); ++step) {
    if (!ZoomAround(column, row, factor, false)) break;
    zoomed = true;
  }
  if (!zoomed) return;
  Redraw();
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
