#include "graph/plot_segment.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "graph/line_stepper.h"

namespace corvane {

namespace {

// Every point of a walk that lies inside: no test per pixel, and the walk's steps become steps of
// a pointer, the minor one taken without a branch.
void WriteWalk(Pixel* pixels, std::ptrdiff_t width, const LineStepper::Remaining& walk, Pixel color) {
  const std::ptrdiff_t majorStep = walk.majorX + std::ptrdiff_t(walk.majorY) * width;
  const std::ptrdiff_t minorStep = walk.minorX + std::ptrdiff_t(walk.minorY) * width;
  Pixel* pixel = pixels + std::ptrdiff_t(walk.y) * width + walk.x;
  std::int64_t error = walk.error;
  *pixel = color;
  for (std::int64_t left = walk.points - 1; left > 0; --left) {
    const bool diagonal = error >= 0;
    pixel += majorStep + (diagonal ? minorStep : 0);
    error += diagonal ? walk.diagonalStep : walk.straightStep;
    *pixel = color;
  }
}

}  // namespace

void WalkInside(Pixel* pixels, std::uint32_t width, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                std::int32_t y1, Pixel color) {
  WriteWalk(pixels, width, LineStepper::Walk(x0, y0, x1, y1), color);
}

void WalkAcrossEdges(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                     Pixel color) {
  if (!canvas.hasPixels()) return;
  const std::int32_t limit = 3 * canvas.height();
  y0 = std::clamp(y0, -limit, limit);
  y1 = std::clamp(y1, -limit, limit);
  // A piece to a neighbour is its two ends, those inside written.
  if (std::abs(std::int64_t(x1) - x0) <= 1 && std::abs(std::int64_t(y1) - y0) <= 1) {
    canvas.plot(x0, y0, color);
    canvas.plot(x1, y1, color);
    return;
  }
  // The clipped walk writes the same pixels as the full one without visiting far-away columns.
  LineStepper stepper(x0, y0, x1, y1);
  if (stepper.clip(canvas.width(), canvas.height())) WriteWalk(canvas.pixels(), canvas.width(), stepper.remaining(), color);
}

namespace {

// Rows from to to (either order) of column x, those inside the canvas.
void FillRowRun(Canvas& canvas, std::int32_t x, std::int32_t from, std::int32_t to, Pixel color) {
  if (x < 0 || x >= canvas.width()) return;
  const std::int32_t top = std::max(std::min(from, to), 0);
  const std::int32_t bottom = std::min(std::max(from, to), canvas.height() - 1);
  Pixel* pixel = canvas.pixels() + static_cast<std::ptrdiff_t>(top) * canvas.width() + x;
  for (std::int32_t y = top; y <= bottom; ++y, pixel += canvas.width()) *pixel = color;
}

}  // namespace

void DrawColumnStep(Canvas& canvas, std::int32_t x, std::int32_t y0, std::int32_t y1, Pixel color) {
  if (!canvas.hasPixels()) return;
  const std::int32_t limit = 3 * canvas.height();
  y0 = std::clamp(y0, -limit, limit);
  y1 = std::clamp(y1, -limit, limit);
  const std::int32_t rise = y1 - y0;  // at most 6H: no overflow
  const std::int32_t length = rise < 0 ? -rise : rise;
  if (length <= 1) {  // the column is the major axis: one point in each
    canvas.plot(x, y0, color);
    canvas.plot(x + 1, y1, color);
    return;
  }
  // With the rows as the major axis the walk's decision variable starts at 2 - length and grows by
  // 2 a row, so it moves to the next column after (length - 1) / 2 rows of this one.
  const std::int32_t step = rise > 0 ? 1 : -1;
  const std::int32_t lastOfFirst = y0 + step * ((length - 1) / 2);
  FillRowRun(canvas, x, y0, lastOfFirst, color);
  FillRowRun(canvas, x + 1, lastOfFirst + step, y1, color);
}

}  // namespace corvane
