#pragma once
// What the plotters produce before anything is drawn: the straight pieces that join neighbouring
// points of a curve. The canvas draws them with its pen; a vector picture joins them into paths.
#include <cstdint>
#include <string>

#include "graph/curve_pen.h"

namespace corvane {

struct PlotPoint {
  double x, y;         // the world point
  PenPoint pixel;      // where it falls on the canvas
  std::int32_t step;   // its place along the curve: pieces that share a step share this point
};

class PieceSink {
 public:
  virtual ~PieceSink() = default;
  // One piece of a curve, both ends finite. A curve's pieces may arrive in any order.
  virtual void piece(const PlotPoint& from, const PlotPoint& to) = 0;
};

class Graph;

// The pieces of a rectangular curve: its value at every column's x, neighbours joined as the
// plotter joins them; a point's step is its column. False when the text does not compile.
bool TraceRectangular(const Graph& graph, const std::string& text, PieceSink& sink);

// The pieces of one curve of the graph's mode: a slot's equation, or in the parametric mode a
// pair's. False when its equations do not compile.
bool TracePieces(const Graph& graph, int curve, PieceSink& sink);

}  // namespace corvane
