// The Window menu's Key Points item: the window and the menu's check mark.
#include "app/win/application.h"
#include "resource_ids.h"

namespace corvane {

// The mark first, so that whoever sees the window change sees the mark that goes with it.
void Application::ToggleKeyPoints() {
  const bool show = !keyPoints.IsVisible();
  if (HMENU menu = GetMenu(frame)) CheckMenuItem(menu, IDM_KEY_POINTS, MF_BYCOMMAND | (show ? MF_CHECKED : MF_UNCHECKED));
  if (show) keyPoints.Show(graphState);
  else keyPoints.Hide();
}

}  // namespace corvane
