#pragma once
// Where the save dialog of the Export command is placed over its owner.
#include "settings/screen_geometry.h"

namespace corvane {

// Centred horizontally over the owner, with a third of the free height above the dialog; an
// owner that is not larger in a direction gives its own left or top edge.
ScreenPoint SaveDialogPosition(const ScreenRect& owner, const ScreenRect& dialog);

}  // namespace corvane
