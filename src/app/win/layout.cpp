#include "app/win/application.h"

namespace corvane {
namespace {

void Place(HWND window, const Placement& where) {
  SetWindowPos(window, nullptr, where.left, where.top, where.width, where.height, SWP_NOZORDER);
}

}  // namespace

// The resized controls repaint themselves (their classes redraw on any size change), so only
// the canvas is redrawn here.
void Application::SizeChanged() {
  trace("SizeChanged");
  if (!panel || !graphMargins) return;
  RECT frameClient;
  GetClientRect(frame, &frameClient);
  const int statusBarHeight = LayOutStatusBar();
  Place(panel, PanelPlacement({frameClient.left, frameClient.top, frameClient.right, frameClient.bottom},
                              statusBarHeight));
  RECT panelClient;
  GetClientRect(panel, &panelClient);
  const PanelLayout layout = ComputePanelLayout(
      {panelClient.left, panelClient.top, panelClient.right, panelClient.bottom}, *graphMargins);
  Place(graph, layout.graph);
  canvas.surface().resize(layout.graph.width, layout.graph.height);
  Place(horzScale, layout.horzScale);
  Place(vertScale, layout.vertScale);
  graphState.Replot();
}

}  // namespace corvane
