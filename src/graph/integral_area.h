#pragma once
// The integral of one rectangular curve over an interval, with the area it measures: shaded into
// the canvas between the curve and the x axis, under the axes and the curves, so that exported and
// copied pictures show it too. The area belongs to the equation it was computed for: it goes when
// that equation's text or the mode changes.
#include <string>
#include <vector>

#include "graph/graph_options.h"
#include "graph/integral.h"

namespace corvane {

class Graph;

struct IntegralArea {
  int curve;         // slot 0..7
  std::string text;  // the equation it was computed for
  double from, to;

  bool operator==(const IntegralArea&) const = default;
};

// The integral of the graph's equation in that slot from from to to; no convergence for a slot
// without a compiling equation.
Integral IntegrateCurve(const Graph& graph, int curve, double from, double to);

// "∫ y1 from 0 to 3.141593 = 2" in UTF-8: the ends in seven significant digits, the value in the
// digits its error estimate vouches for, or "does not converge" in its place.
std::string IntegralReadout(int curve, double from, double to, const Integral& result);

// A light mix of the curve's colour over the background.
constexpr Pixel AreaColor(Pixel background, Pixel curve) { return ColorToward(background, curve, 4); }

// Whether the area still belongs to what the graph plots: the same text in its slot, and the
// rectangular mode.
bool AreaHolds(const Graph& graph, const IntegralArea& area);

// The area's columns: each column whose x lies between the ends, with the curve's value there
// (which may not be finite); none when the text does not compile.
struct AreaColumn {
  int column;
  double y;
};
std::vector<AreaColumn> AreaColumns(const Graph& graph, const IntegralArea& area);

// Shades every column whose x lies between the ends, from the x axis's row to the curve's.
void ShadeArea(Graph& graph, const IntegralArea& area);

}  // namespace corvane
