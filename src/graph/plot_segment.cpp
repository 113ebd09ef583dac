#include "graph/plot_segment.h"

#include <algorithm>

#include "graph/line_stepper.h"

namespace corvane {

void DrawPlotSegment(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                     std::int32_t y1, Pixel color) {
  if (!canvas.hasPixels()) return;
  const std::int32_t limit = 3 * canvas.height();
  LineStepper stepper;
  stepper.start(x0, std::clamp(y0, -limit, limit), x1, std::clamp(y1, -limit, limit));
  // The clipped walk writes the same pixels as the full one without visiting far-away columns.
  if (!stepper.clip(canvas.width(), canvas.height())) return;
  // Every point of the clipped walk lies inside: no test per pixel.
  Pixel* const pixels = canvas.pixels();
  const int width = canvas.width();
  int x = 0, y = 0;
  while (stepper.next(x, y)) pixels[y * width + x] = color;
  pixels[y * width + x] = color;
}

}  // namespace corvane
