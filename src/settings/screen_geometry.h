#pragma once
// Rectangles and points in screen pixels, for the placement rules of windows and dialogs.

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

}  // namespace corvane
