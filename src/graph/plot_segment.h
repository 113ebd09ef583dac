#pragma once
// The straight piece every plotter draws between two neighbouring samples.
#include <cstdint>

#include "graph/canvas.h"

namespace corvane {

// Clamps both rows to [-3H, 3H], then draws the stepper's walk from (x0, y0) to (x1, y1), both
// ends included, writing only the pixels inside the canvas.
void DrawPlotSegment(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                     std::int32_t y1, Pixel color);

// The same pixels as DrawPlotSegment from (x, y0) to (x + 1, y1), the piece between neighbouring
// columns that the rectangular plotter draws, as two runs of rows instead of a walk.
void DrawColumnStep(Canvas& canvas, std::int32_t x, std::int32_t y0, std::int32_t y1, Pixel color);

}  // namespace corvane
