#pragma once
// Tick spacing and the tick walks of the two scale bars.
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class Graph;

constexpr int kMinTickDistance = 60;
constexpr int kScaleEndMargin = 30;
constexpr int kTickLength = 3;

double TickSpacing(std::int32_t pixels, double range, std::int32_t minimum, std::int32_t& decimals);

struct ScaleTick {
  double value;
  std::int32_t pixel;   // column (horizontal bar) or row (vertical bar)
  std::string label;    // "%.*f" of value, complete whatever its size, never a negative zero
};

// Every tick the bar draws, in drawing order. Always ends.
std::vector<ScaleTick> HorzScaleTicks(const Graph& graph);
std::vector<ScaleTick> VertScaleTicks(const Graph& graph);

// The minor grid's lines: the columns (rows) of every multiple of a fifth of the bar's tick
// spacing inside the view, the bar's end margins included.
constexpr int kMinorTicksPerTick = 5;
std::vector<std::int32_t> HorzMinorTicks(const Graph& graph);
std::vector<std::int32_t> VertMinorTicks(const Graph& graph);

}  // namespace corvane
