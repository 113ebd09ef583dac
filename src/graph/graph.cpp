/*
 * Holds the mapping between world coordinates and canvas pixels, the range changes, and the
 * decision whether a changed variable requires a new plot. Every conversion reads the current
 * ranges and canvas size, so pixel positions computed before a range change are stale after it.
 * Range changes go through SetRange, which also updates the panel fields and can redraw.
 */
#include "graph/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace corvane {

namespace {

// Truncates a finite value toward zero, saturating at the 32-bit limits.
std::int32_t Saturate(double value) {
  // The bounds lie one past the 32-bit limits because the cast truncates: 2147483647.9 still fits.
  // NaN passes both tests and the cast would be undefined, so callers must pass finite values.
  if (value >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Truncation toward zero; a value that is not finite gives 0.
std::int32_t Truncate(double value) {
  if (!std::isfinite(value)) return 0;
  return Saturate(value);
}

}  // namespace

Graph::Graph(Canvas& canvas, GraphHost& host) : canvas_(canvas), host_(host) {}

bool Graph::AcceptsRange(double newXMin, double newXMax, double newYMin, double newYMax) {
  return newYMax > newYMin && newXMax > newXMin;
}

bool Graph::SetRange(double newXMin, double newXMax, double newYMin, double newYMax, bool redraw) {
  // A refused range leaves the members, the fields and the picture as they were.
  if (!AcceptsRange(newXMin, newXMax, newYMin, newYMax)) return false;
  xMin = newXMin;
  xMax = newXMax;
  yMin = newYMin;
  yMax = newYMax;
  host_.setFieldNumber(FieldXMin, xMin);
  host_.setFieldNumber(FieldXMax, xMax);
  host_.setFieldNumber(FieldYMin, yMin);
  host_.setFieldNumber(FieldYMax, yMax);
  if (redraw) Redraw();
  return true;
}

bool Graph::SetStep(double newTStart, double newTStop, bool redraw) {
  tStart = newTStart;
  tStop = newTStop;
  host_.setFieldNumber(FieldTStart, tStart);
  host_.setFieldNumber(FieldTStop, tStop);
  if (redraw) Redraw();
  return true;
}

// Column 0 gives xMin; on a canvas 200 wide showing -10 to 10, column 50 gives -10 + 20 * 50 / 200
// = -5.
double Graph::ColumnToX(std::int32_t column) const {
  return xMin + ((xMax - xMin) * column) / canvas_.width();
}

// The column and the row are the exact ones' distances from the left and the bottom, rounded.
double Graph::ExactColumn(double x) const { return canvas_.width() * ((x - xMin) / (xMax - xMin)); }

double Graph::ExactRow(double y) const { return double(canvas_.height()) - ExactRowFromBottom(y); }

double Graph::ExactRowFromBottom(double y) const { return canvas_.height() * ((y - yMin) / (yMax - yMin)); }

std::int32_t Graph::XToColumn(double x) const { return Truncate(ExactColumn(x) + 0.5); }

std::int32_t Graph::YToRow(double y) const { return RowFromBottom(ExactRowFromBottom(y)); }

// Rounds before flipping: at height 100, a distance of 50.5 becomes 51 and row 49, while rounding
// the exact row 49.5 would give 50. Subtracting in double keeps a saturated distance from
// overflowing. A distance that is not finite counts as 0, giving the row just below the canvas.
std::int32_t Graph::RowFromBottom(double exactFromBottom) const {
  return Saturate(double(canvas_.height()) - Truncate(exactFromBottom + 0.5));
}

// Each quotient once: the curve plotters map every point they compute.
PenPoint Graph::PenPointAt(double x, double y) const {
  const double exactX = ExactColumn(x), fromBottom = ExactRowFromBottom(y);
  return {Truncate(exactX + 0.5), RowFromBottom(fromBottom), exactX, double(canvas_.height()) - fromBottom};
}

void Graph::PenPointsAt(std::span<const double> xs, std::span<const double> ys, std::span<PenPoint> points) const {
  for (std::size_t i = 0; i < xs.size(); ++i) points[i] = PenPointAt(xs[i], ys[i]);
}

double Graph::RowToY(std::int32_t row) const {
  return yMin + ((yMax - yMin) * (double(canvas_.height()) - row)) / canvas_.height();
}

bool Graph::DrawsCurve(int curve) const {
  if (curve < 0 || curve >= CurveCount(options.graphMode)) return false;
  const int slot = CurveSlot(options.graphMode, curve);
  // Parametric curve 1 is looked up by slot 2, its x text, so a pair with only a y text is not
  // drawn.
  return !equationTexts[slot].empty() && !(hiddenCurves >> slot & 1);
}

const EquationReferences& Graph::references() const {
  const GraphMode mode = options.graphMode;
  // Comparing the texts on each call means an edit of equationTexts needs no separate
  // invalidation. A rebuild replaces the object behind references returned earlier.
  if (!referenceCache_ || referenceCache_->mode != mode || referenceCache_->texts != equationTexts)
    referenceCache_ = ReferenceCache{mode, equationTexts, EquationReferences(mode, equationTexts)};
  return referenceCache_->references;
}

bool Graph::DrawsCurveUsing(std::string_view variable) const {
  if (IsPlottingVariable(options.graphMode, variable)) return false;
  const bool pairs = options.graphMode == GraphMode::Parametric;
  for (int curve = 0; curve < CurveCount(options.graphMode); ++curve) {
    if (!DrawsCurve(curve)) continue;
    const int slot = CurveSlot(options.graphMode, curve);
    if (options.graphMode == GraphMode::Rectangular) {
      // Goes through the references because y1 may read the variable only by calling y2. The other
      // modes have no references, so the names in their own texts suffice.
      if (references().reads(slot, variable)) return true;
      continue;
    }
    for (int text = slot; text <= slot + (pairs ? 1 : 0); ++text)
      if (ReadNames(equationTexts[text]).contains(variable)) return true;
  }
  return false;
}

bool Graph::ReplotFor(std::span<const std::string> variables) {
  // Stops at the first variable that matters, so several changes cost one replot; an empty list
  // costs none. The ranges stay the same, so the scales are not repainted, unlike in Redraw.
  if (std::none_of(variables.begin(), variables.end(), [this](const std::string& name) { return DrawsCurveUsing(name); }))
    return false;
  Replot();
  host_.showGraph();
  return true;
}

void Graph::Redraw() {
  // Must come first: showGraph copies the canvas as it then stands.
  Replot();
  host_.showGraph();
  host_.repaintScales();
}

}  // namespace corvane
