#pragma once
// The key points of the plotted rectangular curves over the visible x range: roots, local minima
// and maxima, inflections, y-intercepts, vertical asymptotes, and the intersections of every pair
// of curves.
//
// Candidates are read off the curves' values on the canvas's columns (key_point_candidates.h) and
// each is narrowed by the bracket rule (key_point_refine.h), which never looks at the y range: a
// sign change that narrows to neighbouring doubles is a root when |f| fell on the way, a pole
// when it grew, a jump when it stayed apart. An inflection is a sign change of the exact second
// derivative (the engine's, never a difference quotient) where the curve is continuous. Points
// of one kind closer than a column merge. Each
// curve and each pair lists at most kMaxKeyPointsPerList points, the leftmost; the points past
// that are counted. The work per replot is bounded whatever the curves do: see
// MaxKeyPointEvaluations.
#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

class Graph;

enum class KeyPointKind { Root, Minimum, Maximum, YIntercept, Intersection, Asymptote, Inflection };

// "root", "minimum", "maximum", "y-intercept", "intersection", "asymptote", "inflection".
const char* KeyPointKindName(KeyPointKind kind);

constexpr std::size_t kMaxKeyPointsPerList = 200;

struct KeyPoint {
  int curve;              // slot 0..7
  int otherCurve;         // the second slot of an intersection, else -1
  KeyPointKind kind;
  double x;
  double y;               // not a number for an asymptote
  double xLow, xHigh;     // the interval the finder narrowed x to (x alone where it is exact)
  double yUncertainty;    // how far the curve's values over that interval lie from y

  bool operator==(const KeyPoint&) const = default;
};

// A curve (otherCurve -1) or a pair whose list was cut at the limit, with how many more points
// it had.
struct KeyPointCut {
  int curve;
  int otherCurve;
  std::size_t more;
};

struct KeyPoints {
  // By curve (slot order), then pairs (by first, then second slot), each list by x.
  std::vector<KeyPoint> points;
  std::vector<KeyPointCut> cuts;
  std::size_t evaluations = 0;  // every evaluation the finder made
};

// "y1" for slot 0; "y1&y3" for the pair of slots 0 and 2.
std::string KeyPointCurveName(int curve, int otherCurve);

// The key points of the curves the graph draws in its current view and canvas; nothing outside
// the rectangular mode, nor in a view whose width overflows.
KeyPoints FindKeyPoints(const Graph& graph);

// The most evaluations FindKeyPoints makes on a canvas of that many columns with that many curves
// (an evaluation of a second derivative counting as one).
std::size_t MaxKeyPointEvaluations(int columns, int curves);

}  // namespace corvane
