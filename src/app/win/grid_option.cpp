// The grid: an option of the canvas, switched from the Graph menu.
#include "app/win/application.h"
#include "resource_ids.h"

namespace corvane {

void Application::SetShowGrid(bool show) {
  graphState.options.showGrid = show;
  if (HMENU menu = GetMenu(frame)) CheckMenuItem(menu, IDM_GRID, MF_BYCOMMAND | (show ? MF_CHECKED : MF_UNCHECKED));
}

// The scale bars do not change, so only the canvas is redrawn.
void Application::ToggleGrid() {
  SetShowGrid(!graphState.options.showGrid);
  graphState.Replot();
  ShowGraph();
}

}  // namespace corvane
