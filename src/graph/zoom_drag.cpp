#include "graph/graph.h"

namespace corvane {

bool Graph::Zoom(double factor) {
  const double width = xMax - xMin;
  const double height = yMax - yMin;
  const double centreX = xMin + 0.5 * width;
  const double centreY = yMin + 0.5 * height;
  const double newWidth = width * factor;
  const double newHeight = height * factor;
  return SetRange(centreX - 0.5 * newWidth, centreX + 0.5 * newWidth, centreY - 0.5 * newHeight,
                  centreY + 0.5 * newHeight, true);
}

void Graph::ZoomIn() {
  host_.trace("ZoomIn");
  Zoom(1 / zoomFactor);
}

void Graph::ZoomOut() {
  host_.trace("ZoomOut");
  Zoom(zoomFactor);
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
  Drag(x, y);
  dragging = false;
  host_.releaseMouseIfCaptured();
}

}  // namespace corvane
