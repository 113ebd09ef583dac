// The zoom box on the graph control: the rectangle is drawn over the shown picture while the
// mouse is captured, and its release zooms x and y to it.
#include "app/win/application.h"

namespace corvane {

void Application::ArmZoomBox() {
  trace("ArmZoomBox");
  zoomBox.Arm();
}

void Application::BeginZoomBox(int x, int y, ZoomBox::Button button) {
  zoomBox.Begin(x, y, button);
  SetCapture(graph);
  ShowGraph();
}

void Application::MoveZoomBox(int x, int y) {
  zoomBox.Move(x, y);
  ShowGraph();
}

void Application::EndZoomBox(int x, int y) {
  const std::optional<BoxCorners> corners = zoomBox.End(x, y);
  releaseMouseIfCaptured();
  if (corners && !graphState.ZoomToBox(corners->x0, corners->y0, corners->x1, corners->y1)) ShowGraph();
}

void Application::CancelZoomBox() {
  if (!zoomBox.active() && !zoomBox.armed()) return;
  trace("CancelZoomBox");
  zoomBox.Cancel();
  releaseMouseIfCaptured();
  ShowGraph();
}

}  // namespace corvane
