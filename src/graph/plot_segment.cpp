#include "graph/plot_segment.h"

#include <algorithm>

#include "graph/line_stepper.h"

namespace corvane {

void DrawPlotSegment(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                     std::int32_t y1, Pixel color) {
  if (!canvas.hasPixels()) return;
  const int width = canvas.width(), height = canvas.height();
  const std::int32_t limit = 3 * height;
  y0 = std::clamp(y0, -limit, limit);
  y1 = std::clamp(y1, -limit, limit);
  LineStepper stepper;
  stepper.start(x0, y0, x1, y1);
  // The clipped walk writes the same pixels as the full one without visiting far-away columns; a
  // piece with both ends inside is its own clipped walk.
  const auto inside = [&](std::int32_t x, std::int32_t y) { return x >= 0 && x < width && y >= 0 && y < height; };
  if (!(inside(x0, y0) && inside(x1, y1)) && !stepper.clip(width, height)) return;
  // Every point of the clipped walk lies inside: no test per pixel.
  Pixel* const pixels = canvas.pixels();
  int x = 0, y = 0;
  while (stepper.next(x, y)) pixels[y * width + x] = color;
  pixels[y * width + x] = color;
}

}  // namespace corvane
