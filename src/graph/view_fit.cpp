/*
 * Computes view ranges from plain numbers: FitSpan trims the extremes of a set of values and adds
 * a margin, and EqualScaleRange widens one axis until both have the same units per pixel.
 */
#include "graph/view_fit.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// The value at rank fraction p of sorted values, linear between neighbouring ranks.
double Percentile(const std::vector<double>& sorted, double p) {
  // sorted must not be empty, or size() - 1 wraps round; FitSpan returns before that.
  const double rank = p * double(sorted.size() - 1);
  const std::size_t below = static_cast<std::size_t>(rank);
  if (below + 1 >= sorted.size()) return sorted.back();
  const double fraction = rank - double(below);
  return sorted[below] + fraction * (sorted[below + 1] - sorted[below]);
}

// A range of the given width about centre.
ValueSpan About(double centre, double width) { return {centre - 0.5 * width, centre + 0.5 * width}; }

}  // namespace

std::optional<ValueSpan> FitSpan(std::vector<double> values) {
  // This must come before the sort, whose ordering NaN would break.
  std::erase_if(values, [](double value) { return !std::isfinite(value); });
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const double low = Percentile(values, 0.02), high = Percentile(values, 0.98);
  // For the values 0 to 100 in steps of 1, the percentiles are 2 and 98 and the margin 4.8, giving
  // about -2.8 to 102.8.
  const double margin = 0.05 * (high - low);
  const ValueSpan span = low == high ? ValueSpan{low - 1, high + 1} : ValueSpan{low - margin, high + margin};
  // Near 1e17 a double cannot hold the ±1, so the span would have no width and is refused here.
  if (!std::isfinite(span.low) || !std::isfinite(span.high) || !(span.high > span.low)) return std::nullopt;
  return span;
}

ViewRange EqualScaleRange(const ViewRange& range, int width, int height) {
  const double xWidth = range.xMax - range.xMin, yHeight = range.yMax - range.yMin;
  const double xUnits = xWidth / width, yUnits = yHeight / height;
  const double centreX = range.xMin + 0.5 * xWidth, centreY = range.yMin + 0.5 * yHeight;
  // A 20 by 20 range on 400 x 200 pixels has 0.05 and 0.1 units per pixel, so x grows to 40.
  if (xUnits < yUnits) {
    const ValueSpan x = About(centreX, yUnits * width);
    return {x.low, x.high, range.yMin, range.yMax};
  }
  if (yUnits < xUnits) {
    const ValueSpan y = About(centreY, xUnits * height);
    return {range.xMin, range.xMax, y.low, y.high};
  }
  return range;
}

}  // namespace corvane
