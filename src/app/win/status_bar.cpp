// The status bar at the bottom of the frame: part 0 the coordinates under the pointer, part 1
// the trace readout.
#include "app/win/application.h"

#include <commctrl.h>
#include "graph/readout_text.h"
#include "resource_ids.h"

namespace corvane {

bool Application::CreateStatusBar() {
  statusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                              0, 0, frame, reinterpret_cast<HMENU>(IDC_STATUS_BAR), instance, nullptr);
  return statusBar != nullptr;
}

// The bar places itself along the frame's bottom edge when told of a size change.
int Application::LayOutStatusBar() {
  if (!statusBar) return 0;
  SendMessageA(statusBar, WM_SIZE, 0, 0);
  RECT bar{};
  GetWindowRect(statusBar, &bar);
  const StatusBarParts parts = StatusBarPartEdges(bar.right - bar.left);
  const int edges[] = {parts.coordinatesRight, parts.readoutRight};
  SendMessageA(statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
  return bar.bottom - bar.top;
}

void Application::SetStatusText(StatusPart part, const std::string& text) {
  if (statusBar)
    SendMessageA(statusBar, SB_SETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.c_str()));
}

void Application::ShowPointerCoordinates(int x, int y) {
  const Canvas& surface = graphState.canvas();
  const bool overGraph = x >= 0 && y >= 0 && x < surface.width() && y < surface.height();
  SetStatusText(StatusPart::Coordinates, overGraph ? PointerReadout(graphState, x, y) : "");
}

}  // namespace corvane
