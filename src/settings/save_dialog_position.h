#pragma once
// Where the save dialog of the Export command is placed over its owner.

namespace corvane {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Centred horizontally over the owner, with a third of the free height above the dialog; an
// owner that is not larger in a direction gives its own left or top edge.
ScreenPoint SaveDialogPosition(const ScreenRect& owner, const ScreenRect& dialog);

}  // namespace corvane
