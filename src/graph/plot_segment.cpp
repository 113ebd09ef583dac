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
  int x = 0, y = 0;
  while (stepper.next(x, y)) canvas.plot(x, y, color);
  canvas.plot(x, y, color);
}

}  // namespace corvane
