#pragma once
// A curve's pieces joined into lines of canvas positions for the vector pictures, and those lines
// cut to an area so that nothing far outside the graph is kept.
#include <utility>
#include <vector>

#include "graph/graph_picture.h"
#include "graph/plot_pieces.h"

namespace corvane {

class Graph;

using PictureLine = std::vector<PicturePoint>;

// Where a world point lies on the canvas, unrounded: the pixel XToColumn and YToRow give it has
// its centre there, within half a pixel.
PicturePoint CanvasPosition(const Graph& graph, double x, double y);

// The parts of line inside the rectangle, in order; a part that leaves and comes back is two.
std::vector<PictureLine> CutToArea(const PictureLine& line, double left, double top, double right, double bottom);

// Collects the pieces a plotter produces for one curve.
class CurvePaths final : public PieceSink {
 public:
  explicit CurvePaths(const Graph& graph) : graph_(graph) {}
  void piece(const PlotPoint& from, const PlotPoint& to) override { pieces_.emplace_back(from, to); }

  // The pieces in their order along the curve, joined where they share a point, cut to the canvas
  // widened by margin on every side.
  std::vector<PictureLine> lines(double margin);

 private:
  const Graph& graph_;
  std::vector<std::pair<PlotPoint, PlotPoint>> pieces_;
};

}  // namespace corvane
