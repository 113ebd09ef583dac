#include "graph/ticks.h"

#include <cmath>

#include "engine/number_text.h"
#include "graph/graph.h"
#include "graph/readout_text.h"

namespace corvane {

double TickSpacing(std::int32_t pixels, double range, std::int32_t minimum, std::int32_t& decimals) {
  decimals = 0;
  const std::int32_t intervals = minimum > 0 ? pixels / minimum : 0;
  if (intervals <= 0) return 0;
  const double exponent = std::log10(range / intervals);
  // A range that is zero, negative or not a number has no spacing.
  if (std::isnan(exponent) || exponent == -HUGE_VAL) return 0;
  double spacing;
  if (exponent < 0) {
    // Finite here, so at most about 340 decimals.
    const double places = std::floor(-exponent);
    spacing = 1 / std::pow(10.0, places);
    decimals = static_cast<std::int32_t>(places);
  } else {
    spacing = std::pow(10.0, std::ceil(exponent));
  }
  const double half = spacing * 0.5;
  if (std::floor(range / half) < intervals) {
    spacing = half;
    if (half < 1) decimals = decimals + 1;
  }
  return spacing;
}

namespace {

// The ticks of one bar: multiples of the spacing from the first one not below low, up to high,
// those within the end margin of the bar's pixels left out. The walk ends even where the spacing
// is useless (zero, not finite) or too small to move the value.
template <typename ToPixel>
std::vector<ScaleTick> WalkTicks(std::int32_t pixels, double low, double high, ToPixel toPixel) {
  std::vector<ScaleTick> ticks;
  std::int32_t decimals = 0;
  const double spacing = TickSpacing(pixels, high - low, kMinTickDistance, decimals);
  if (!(spacing > 0) || !std::isfinite(spacing)) return ticks;
  double value = std::ceil(low / spacing) * spacing;
  if (!std::isfinite(value)) return ticks;
  while (value < high) {
    const std::int32_t pixel = toPixel(value);
    if (pixel >= kScaleEndMargin && pixel < pixels - kScaleEndMargin) {
      ticks.push_back({value, pixel, WithoutNegativeZero(FormatFixed(value, decimals))});
    }
    const double following = value + spacing;
    if (following == value) break;
    value = following;
  }
  return ticks;
}

// Multiples k * minor spacing, each computed afresh so that none drifts; at most one a pixel.
template <typename ToPixel>
std::vector<std::int32_t> WalkMinorTicks(std::int32_t pixels, double low, double high, ToPixel toPixel) {
  std::vector<std::int32_t> lines;
  std::int32_t decimals = 0;
  const double spacing = TickSpacing(pixels, high - low, kMinTickDistance, decimals) / kMinorTicksPerTick;
  if (!(spacing > 0) || !std::isfinite(spacing)) return lines;
  const double first = std::ceil(low / spacing);
  if (!std::isfinite(first)) return lines;
  for (std::int32_t k = 0; k <= pixels; ++k) {
    const double value = (first + k) * spacing;
    if (!(value < high)) break;
    lines.push_back(toPixel(value));
  }
  return lines;
}

}  // namespace

std::vector<std::int32_t> HorzMinorTicks(const Graph& graph) {
  return WalkMinorTicks(graph.canvas().width(), graph.xMin, graph.xMax,
                        [&graph](double value) { return graph.XToColumn(value); });
}

std::vector<std::int32_t> VertMinorTicks(const Graph& graph) {
  return WalkMinorTicks(graph.canvas().height(), graph.yMin, graph.yMax,
                        [&graph](double value) { return graph.YToRow(value); });
}

std::vector<ScaleTick> HorzScaleTicks(const Graph& graph) {
  return WalkTicks(graph.canvas().width(), graph.xMin, graph.xMax,
                   [&graph](double value) { return graph.XToColumn(value); });
}

std::vector<ScaleTick> VertScaleTicks(const Graph& graph) {
  return WalkTicks(graph.canvas().height(), graph.yMin, graph.yMax,
                   [&graph](double value) { return graph.YToRow(value); });
}

}  // namespace corvane
