#pragma once
// Integer line walker (Bresenham) joining two pixel positions, both ends included.
#include <cstdint>

namespace corvane {

class LineStepper {
 public:
  LineStepper() = default;
  // Started at once: the members are then set only by start, not cleared first.
  LineStepper(int x0, int y0, int x1, int y1);
  void start(int x0, int y0, int x1, int y1);
  // Right after start: narrows the walk to its points inside [0, width) x [0, height), so that
  // next reports exactly those points of the full walk, in the same order, without stepping
  // through the outside ones. False (and nothing left to report) when no point is inside.
  // Exact while minor length x major length stays below 2^61, which rows within a few canvas
  // heights (canvas sides up to kMaxCanvasSide) always give.
  bool clip(int width, int height);
  // Reports the current point and advances; false for the end point and after it (then nothing
  // is reported). Callers draw every point reported while true, then the last one once more.
  bool next(int& x, int& y);

  // What is left of the walk, for drawing it in a loop of its own: the current point, how many
  // points remain (it and the end included; 0 when the walk is over), each step along the major
  // axis and the extra step along the minor one that the decision variable adds when it is not
  // negative, and that variable with what it gains on each kind of step.
  struct Remaining {
    int x, y;
    std::int64_t points;
    int majorX, majorY, minorX, minorY;
    std::int64_t error, straightStep, diagonalStep;
  };
  Remaining remaining() const;
  // The whole walk from (x0, y0) to (x1, y1), as remaining() gives it right after start, for ends
  // whose differences stay below 2^30 either way: a piece inside the canvas, set up without
  // 64-bit lengths or an octant.
  static Remaining Walk(int x0, int y0, int x1, int y1);

 private:
  // 64-bit so that ends anywhere in the 32-bit range cannot overflow the lengths.
  bool active_ = false;
  std::int64_t majorLength_ = 0, minorLength_ = 0;
  std::int64_t straightStep_ = 0, diagonalStep_ = 0, error_ = 0;
  std::uint8_t octant_ = 0;
  std::int64_t a_ = 0, b_ = 0, a1_ = 0;
  bool minorIncreases_ = true;
};

inline LineStepper::Remaining LineStepper::Walk(int x0, int y0, int x1, int y1) {
  const int dx = x1 - x0, dy = y1 - y0;
  const int lengthX = dx < 0 ? -dx : dx, lengthY = dy < 0 ? -dy : dy;
  // As start: x is the major axis unless y is strictly longer; the major step follows the
  // direction of the walk, the minor one increases only towards a larger end.
  const int signX = dx < 0 ? -1 : 1, signY = dy < 0 ? -1 : 1;
  const bool yMajor = lengthY > lengthX;
  const int major = yMajor ? lengthY : lengthX, minor = yMajor ? lengthX : lengthY;
  Remaining walk{};
  walk.x = x0;
  walk.y = y0;
  walk.points = major + 1;
  walk.majorX = yMajor ? 0 : signX;
  walk.majorY = yMajor ? signY : 0;
  walk.minorX = yMajor ? (dx > 0 ? 1 : -1) : 0;
  walk.minorY = yMajor ? 0 : (dy > 0 ? 1 : -1);
  walk.error = 2 * minor - major;
  walk.straightStep = 2 * minor;
  walk.diagonalStep = 2 * (minor - major);
  return walk;
}

}  // namespace corvane
