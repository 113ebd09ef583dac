/*
 * Hides the console when it is visible, even minimised, and shows it otherwise.
 */
#include "app/win/application.h"

namespace corvane {

void Application::ToggleImmediate() {
  trace("ToggleImmediate");
  if (immediate.IsVisible()) {
    immediate.Hide();
  } else {
    immediate.Show();
  }
}

}  // namespace corvane
