#pragma once
// The straight piece every plotter draws between two neighbouring samples.
#include <cstddef>
#include <cstdint>

#include "graph/canvas.h"

namespace corvane {

// DrawPlotSegment's piece with an end outside the canvas, or on a canvas without pixels.
void WalkAcrossEdges(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                     Pixel color);
// Its piece longer than to a neighbour, with both ends inside a canvas of that width: nothing to
// clamp or clip.
void WalkInside(Pixel* pixels, std::uint32_t width, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                std::int32_t y1, Pixel color);

// Clamps both rows to [-3H, 3H], then draws the stepper's walk from (x0, y0) to (x1, y1), both
// ends included, writing only the pixels inside the canvas. Most pieces of the curve plotters lie
// inside the canvas, and many join a pixel to itself or to a neighbour: their walk is their two
// ends, written here.
inline void DrawPlotSegment(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                            std::int32_t y1, Pixel color) {
  const auto width = static_cast<std::uint32_t>(canvas.width()), height = static_cast<std::uint32_t>(canvas.height());
  const auto inside = [&](std::int32_t x, std::int32_t y) {
    return static_cast<std::uint32_t>(x) < width && static_cast<std::uint32_t>(y) < height;
  };
  if (!canvas.hasPixels() || !inside(x0, y0) || !inside(x1, y1)) return WalkAcrossEdges(canvas, x0, y0, x1, y1, color);
  Pixel* const pixels = canvas.pixels();
  // Inside, the differences cannot overflow.
  if (std::uint32_t(x1 - x0 + 1) > 2 || std::uint32_t(y1 - y0 + 1) > 2) return WalkInside(pixels, width, x0, y0, x1, y1, color);
  pixels[std::size_t(y0) * width + std::uint32_t(x0)] = color;
  pixels[std::size_t(y1) * width + std::uint32_t(x1)] = color;
}

// The same pixels as DrawPlotSegment from (x, y0) to (x + 1, y1), the piece between neighbouring
// columns that the rectangular plotter draws, as two runs of rows instead of a walk.
void DrawColumnStep(Canvas& canvas, std::int32_t x, std::int32_t y0, std::int32_t y1, Pixel color);

}  // namespace corvane
