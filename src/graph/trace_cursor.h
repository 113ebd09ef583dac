#pragma once
// The trace cursor: a point on one plotted curve that the arrow keys move, with its readout and
// the cross and guides drawn over a copy of the canvas (never into the canvas itself).
//
// Rectangular: the cursor stands on a pixel column's x (Left/Right one column, ten with Shift,
// Home/End the view's ends). Parametric and polar: it steps through t over the piece ends the
// plotter drew. Up/Down choose the previous/next plotted curve, wrapping round. After a zoom or a
// drag the cursor keeps its curve and its x (t); an x that left the view moves to the nearest end.
//
// The position comes with the interval it is known to: a column's x or a piece end's t to the
// rounding of its computation, a key point's x to the interval the finder narrowed it to. The
// readout shows no digit that interval cannot vouch for.
#include <cstdint>
#include <string>
#include <vector>

#include "graph/canvas.h"

namespace corvane {

class Graph;

enum class TraceStep { Left, Right, FarLeft, FarRight, Home, End, PreviousCurve, NextCurve };

constexpr int kTraceFarStep = 10;
constexpr int kTraceCrossArm = 4;  // the cross reaches this many pixels from its centre

struct TracePoint {
  double t = 0, r = 0;  // the parameter and, in the polar mode, the radius
  double x = 0, y = 0;
};

// The curves the replot draws: slots with a text (rectangular, polar) or pairs with an x text
// (parametric) that are not hidden, in order.
std::vector<int> PlottedCurves(const Graph& graph);

// The parameters of the piece ends the plotter draws for a curve, in tracing order.
std::vector<double> CurvePieceEnds(const Graph& graph, int curve);

// When x lies outside the view (a typed x), the view moves, keeping its width, so that x lies in
// its middle; redrawn and remembered as a view of its own. False when x is in view already or no
// such view exists.
bool BringIntoView(Graph& graph, double x);

class TraceCursor {
 public:
  bool active() const { return active_; }
  int curve() const { return curve_; }
  // x in the rectangular mode, t in the others.
  double position() const { return position_; }
  double positionLow() const { return low_; }
  double positionHigh() const { return high_; }

  // On the first plotted curve, in the middle of the view (the middle piece end); false and
  // inactive when nothing is plotted.
  bool Start(const Graph& graph);
  // At a column (rectangular) on the curve whose value there lies nearest the row, or at the
  // piece end nearest the pixel (curve modes).
  bool StartAt(const Graph& graph, int column, int row);
  // On a curve at a position known to lie in [low, high] (a key point's x and interval).
  bool StartOn(const Graph& graph, int curve, double position, double low, double high);
  // At exactly that position (typed: x, or t in the curve modes), known to the rounding of its
  // text to a double.
  void GoTo(const Graph& graph, double position);
  void Stop() { active_ = false; }

  void Move(const Graph& graph, TraceStep step);
  // After every replot: the curve's pieces may have changed, the curve may be gone (then the next
  // one is taken, or the cursor stops), the x may have left the view.
  void Follow(const Graph& graph);

  TracePoint Point(const Graph& graph) const;
  // "y3:  x = ...   y = ...   dy/dx = ...", "x2,y2:  t = ...   x = ...   y = ...   dy/dx = ...",
  // "r1:  t = ...   r = ...   x = ...   y = ...   dy/dx = ...".
  std::string Readout(const Graph& graph) const;
  // The cross in the curve's colour with dotted guides to both axes, clipped to picture.
  void Draw(const Graph& graph, Canvas& picture) const;

 private:
  void takeCurve(const Graph& graph, int curve);
  std::size_t nearestStop() const;
  // At a column's x or a piece end's t, known to the rounding of its computation.
  void moveTo(const Graph& graph, double position);

  bool active_ = false;
  int curve_ = 0;
  double position_ = 0;
  double low_ = 0, high_ = 0;
  std::vector<double> stops_;  // the curve modes' piece ends
};

}  // namespace corvane
