// The Window menu's Key Points item: the window and the menu's check mark.
#include "app/win/application.h"
#include "resource_ids.h"

namespace corvane {

void Application::ToggleKeyPoints() {
  if (keyPoints.IsVisible()) keyPoints.Hide();
  else keyPoints.Show(graphState);
  if (HMENU menu = GetMenu(frame))
    CheckMenuItem(menu, IDM_KEY_POINTS, MF_BYCOMMAND | (keyPoints.IsVisible() ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace corvane
