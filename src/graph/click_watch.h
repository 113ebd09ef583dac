#pragma once
// Whether a left-button press and release were a click: released at the pixel of the press with
// no move to another pixel between them. A drag still pans; a click also starts the trace.
#include <cstdint>

namespace corvane {

class ClickWatch {
 public:
  void press(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
    pressed_ = true;
    moved_ = false;
  }
  void move(std::int32_t x, std::int32_t y) {
    if (pressed_ && (x != x_ || y != y_)) moved_ = true;
  }
  // Ends the press; true for a click.
  bool release(std::int32_t x, std::int32_t y) {
    move(x, y);
    const bool click = pressed_ && !moved_;
    pressed_ = false;
    return click;
  }

 private:
  std::int32_t x_ = 0, y_ = 0;
  bool pressed_ = false;
  bool moved_ = false;
};

}  // namespace corvane
