#pragma once
// Integer line walker (Bresenham) joining two pixel positions, both ends included.
#include <cstdint>

namespace corvane {

class LineStepper {
 public:
  void start(int x0, int y0, int x1, int y1);
  // Reports the current point and advances; false for the end point and after it (then nothing
  // is reported). Callers draw every point reported while true, then the last one once more.
  bool next(int& x, int& y);

 private:
  bool active_ = false;
  int majorLength_ = 0, minorLength_ = 0;
  int straightStep_ = 0, diagonalStep_ = 0, error_ = 0;
  std::uint8_t octant_ = 0;
  int a_ = 0, b_ = 0, a1_ = 0;
  bool minorIncreases_ = true;
};

}  // namespace corvane
