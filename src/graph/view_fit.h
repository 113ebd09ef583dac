#pragma once
// The arithmetic of Zoom Fit and Equal Scale.
#include <optional>
#include <vector>

namespace corvane {

struct ValueSpan {
  double low, high;
};

// Fitted to values, robust to poles: from the 2nd to the 98th percentile (linear between ranks) of
// the finite ones, widened by 5 % of that span each way; one value throughout gives that value
// ±1. None when no value is finite or the span would not be finite.
std::optional<ValueSpan> FitSpan(std::vector<double> values);

struct ViewRange {
  double xMin, xMax, yMin, yMax;
};

// The same units per pixel on both axes of a width x height canvas, about the same centre: the
// range with fewer units per pixel is widened to the other's.
ViewRange EqualScaleRange(const ViewRange& range, int width, int height);

}  // namespace corvane
