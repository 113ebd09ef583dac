#pragma once
// The zoom box: a rectangle dragged over the graph, drawn dotted over the shown picture (never
// into the canvas), whose release zooms to it.
#include <cstdint>
#include <optional>

#include "graph/canvas.h"

namespace corvane {

struct BoxCorners {
  std::int32_t x0, y0, x1, y1;  // the press and the pointer, in canvas pixels
};

class ZoomBox {
 public:
  // Armed, the next left-button press starts a box instead of a drag of the view.
  void Arm() { armed_ = true; }
  bool armed() const { return armed_; }
  bool active() const { return active_; }

  // The button whose press started the box: only its release ends it.
  enum class Button { Left, Right };
  Button button() const { return button_; }

  // A press starts the box and uses up the arming.
  void Begin(std::int32_t x, std::int32_t y, Button button);
  void Move(std::int32_t x, std::int32_t y);
  // The release: the box's corners, and the box is gone; none when no box was being drawn.
  std::optional<BoxCorners> End(std::int32_t x, std::int32_t y);
  // Esc, or the mouse taken away: gone without zooming, and no longer armed.
  void Cancel();

  // The outline, every other pixel in the opposite colour of what lies under it, clipped.
  void Draw(Canvas& picture) const;

 private:
  bool armed_ = false;
  bool active_ = false;
  Button button_ = Button::Right;
  BoxCorners corners_{};
};

}  // namespace corvane
