#include "app/win/panel_focus.h"

namespace corvane {

void PanelFocus::Remember(HWND panel, HWND control) {
  if (control && IsChild(panel, control)) last_ = control;
}

void PanelFocus::Restore(HWND panel) const {
  // The control may have been hidden, disabled (the t fields in the rectangular mode) or destroyed
  // since.
  const bool canTakeIt = last_ && IsWindow(last_) && IsChild(panel, last_) &&
                         IsWindowVisible(last_) && IsWindowEnabled(last_);
  SetFocus(canTakeIt ? last_ : GetNextDlgTabItem(panel, nullptr, FALSE));
}

}  // namespace corvane
