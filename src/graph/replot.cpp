/*
 * Repaints the whole canvas from the graph's current options, view and equations. DrawPicture
 * works from back to front: background, shaded integral area, minor grid, grid, axes and then the
 * curves of the current mode, so the order of its steps decides what covers what. Replot wraps
 * that in the calls that tell the host.
 */
#include "graph/graph.h"

#include <algorithm>

#include "graph/ticks.h"

namespace corvane {

// Full-length lines through the canvas at the ticks the scale bars label.
void Graph::DrawGrid() {
  const int width = canvas_.width(), height = canvas_.height();
  const Pixel color = GridColor(options.backColor, options.axisColor);
  // tick.pixel needs no bounds test here: the tick walk keeps only pixels at least kScaleEndMargin
  // inside both ends of the bar.
  for (const ScaleTick& tick : HorzScaleTicks(*this)) {
    for (int y = 0; y < height; ++y) canvas_.pixels()[y * width + tick.pixel] = color;
  }
  for (const ScaleTick& tick : VertScaleTicks(*this)) {
    std::fill_n(canvas_.pixels() + tick.pixel * width, width, color);
  }
}

void Graph::DrawMinorGrid() {
  const int width = canvas_.width(), height = canvas_.height();
  const Pixel color = MinorGridColor(options.backColor, options.axisColor);
  for (const std::int32_t column : HorzMinorTicks(*this)) {
    // The minor tick walk does not filter its pixels, so a multiple at the edge of the view may
    // round to a column outside the canvas; writing it would touch another row or leave the
    // buffer.
    if (column < 0 || column >= width) continue;
    for (int y = 0; y < height; ++y) canvas_.pixels()[y * width + column] = color;
  }
  for (const std::int32_t row : VertMinorTicks(*this))
    if (row >= 0 && row < height) std::fill_n(canvas_.pixels() + row * width, width, color);
}

CurvePen Graph::Pen(Pixel color) {
  return CurvePen(canvas_, color, {std::clamp(options.lineWidth, kMinLineWidth, kMaxLineWidth), options.smoothCurves},
                  coverage_);
}

void Graph::Replot() {
  host_.trace("Replot");
  DrawPicture();
  host_.replotted();
}

void Graph::DrawPicture() {
  if (!canvas_.hasPixels()) return;
  canvas_.fill(options.backColor);
  // An area that no longer holds is dropped before anything is shaded, so drawing can change the
  // graph's state.
  if (integralArea && !AreaHolds(*this, *integralArea)) integralArea.reset();
  if (integralArea) ShadeArea(*this, *integralArea);
  if (options.minorGrid) DrawMinorGrid();
  if (options.showGrid) DrawGrid();
  if (options.showAxes) {
    const std::int32_t row = YToRow(0);
    const std::int32_t column = XToColumn(0);
    const int width = canvas_.width(), height = canvas_.height();
    if (row >= 0 && row < height) std::fill_n(canvas_.pixels() + row * width, width, options.axisColor);
    if (column >= 0 && column < width) {
      for (int y = 0; y < height; ++y) canvas_.pixels()[y * width + column] = options.axisColor;
    }
  }
  switch (options.graphMode) {
    case GraphMode::Parametric:
      for (int pair = 0; pair < kEquationSlots / 2; ++pair) {
        // A pair takes two text slots but one colour: pair 1 reads texts 2 and 3 and uses colour
        // 1.
        if (DrawsCurve(pair)) PlotParametric(equationTexts[2 * pair], equationTexts[2 * pair + 1], options.graphColors[pair]);
      }
      break;
    case GraphMode::Polar:
      for (int slot = 0; slot < kEquationSlots; ++slot) {
        if (DrawsCurve(slot)) PlotPolar(equationTexts[slot], options.graphColors[slot]);
      }
      break;
    case GraphMode::Rectangular:
      for (int slot = 0; slot < kEquationSlots; ++slot) {
        if (DrawsCurve(slot)) PlotRectangular(equationTexts[slot], options.graphColors[slot]);
      }
      break;
  }
}

}  // namespace corvane
