#pragma once
// The panel control that had the keyboard focus last, so that the focus comes back to it when the
// frame is active again (after a box, a dialog, the console or another program). Any window
// inside the panel can be the one, the graph control included.
#include <windows.h>

namespace corvane {

class PanelFocus {
 public:
  // Keeps control when it lies inside panel; anything else leaves the memory as it was.
  void Remember(HWND panel, HWND control);
  // Gives the focus to the remembered control while it can still take it, otherwise to the
  // panel's first tab stop.
  void Restore(HWND panel) const;

 private:
  HWND last_ = nullptr;
};

}  // namespace corvane
