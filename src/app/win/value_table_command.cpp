// The Window menu's Table of Values item: the window and the menu's check mark.
#include "app/win/application.h"
#include "resource_ids.h"

namespace corvane {

// The mark first, so that whoever sees the window change sees the mark that goes with it.
void Application::ToggleValueTable() {
  const bool show = !valueTable.IsVisible();
  if (HMENU menu = GetMenu(frame))
    CheckMenuItem(menu, IDM_TABLE_OF_VALUES, MF_BYCOMMAND | (show ? MF_CHECKED : MF_UNCHECKED));
  if (show) valueTable.Show(*this);
  else valueTable.Hide();
}

}  // namespace corvane
