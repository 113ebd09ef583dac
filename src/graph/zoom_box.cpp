/*
 * Keeps the press corner and the pointer corner of a dragged rectangle and inverts its dotted
 * outline into a given picture. Begin puts both corners at the press; Move, also called by End,
 * replaces only the second one. End and Cancel clear the active flag, without which End returns
 * none and Draw leaves the picture alone.
 */
#include "graph/zoom_box.h"

#include <algorithm>

namespace corvane {

void ZoomBox::Begin(std::int32_t x, std::int32_t y, Button button) {
  armed_ = false;
  active_ = true;
  button_ = button;
  corners_ = {x, y, x, y};
}

void ZoomBox::Move(std::int32_t x, std::int32_t y) {
  corners_.x1 = x;
  corners_.y1 = y;
}

std::optional<BoxCorners> ZoomBox::End(std::int32_t x, std::int32_t y) {
  if (!active_) return std::nullopt;
  Move(x, y);
  active_ = false;
  return corners_;
}

void ZoomBox::Cancel() {
  armed_ = false;
  active_ = false;
}

namespace {

void InvertDot(Canvas& picture, int x, int y) {
  if ((x + y) % 2 == 0 && x >= 0 && y >= 0 && x < picture.width() && y < picture.height())
    picture.pixels()[y * picture.width() + x] ^= 0xFFFFFF;
}

}  // namespace

void ZoomBox::Draw(Canvas& picture) const {
  if (!active_ || !picture.hasPixels()) return;
  // Limited to just outside the picture, so a pointer far away costs nothing.
  const auto clampX = [&](std::int32_t x) { return std::clamp(x, -1, picture.width()); };
  const auto clampY = [&](std::int32_t y) { return std::clamp(y, -1, picture.height()); };
  // The corners stay in drag order, so they are sorted here: in a picture 100 wide, x0 = 250 and
  // x1 = 40 give left 40 and right 100, a column InvertDot skips.
  const int left = clampX(std::min(corners_.x0, corners_.x1)), right = clampX(std::max(corners_.x0, corners_.x1));
  const int top = clampY(std::min(corners_.y0, corners_.y1)), bottom = clampY(std::max(corners_.y0, corners_.y1));
  for (int x = left; x <= right; ++x) {
    InvertDot(picture, x, top);
    // In a box of no height both edges share a row, and inverting it twice would wipe the line out
    // again.
    if (bottom != top) InvertDot(picture, x, bottom);
  }
  // The corner rows are left out because the horizontal edges have already inverted them.
  for (int y = top + 1; y < bottom; ++y) {
    InvertDot(picture, left, y);
    if (right != left) InvertDot(picture, right, y);
  }
}

}  // namespace corvane
