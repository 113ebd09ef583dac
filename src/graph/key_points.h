#pragma once
// The key points of the plotted rectangular curves over the visible x range: roots, local minima
// and maxima, y-intercepts, and the intersections of every pair of curves.
//
// Candidates are bracketed on the canvas's pixel columns (sign changes of f and of f - g, sign
// changes of the slope, exact zeros) and refined with Brent's methods. A sign change across a pole
// or a jump is no root (nor intersection): a root is kept only where the refined value lies within
// one row height of zero; an extremum only where the function is continuous around it. A run of
// exact zeros (a curve that is zero over an interval, two identical curves) gives one point where
// the run begins, none when it begins at the view's left end. Points of one kind closer than a
// column merge. Each curve and each pair lists at most kMaxKeyPointsPerList points; candidates
// past that are counted, not refined. The work per replot is bounded whatever the curves do:
// see MaxKeyPointEvaluations.
#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

class Graph;

enum class KeyPointKind { Root, Minimum, Maximum, YIntercept, Intersection };

// "root", "minimum", "maximum", "y-intercept", "intersection".
const char* KeyPointKindName(KeyPointKind kind);

constexpr std::size_t kMaxKeyPointsPerList = 200;

struct KeyPoint {
  int curve;              // slot 0..7
  int otherCurve;         // the second slot of an intersection, else -1
  KeyPointKind kind;
  double x;
  double y;

  bool operator==(const KeyPoint&) const = default;
};

// A curve (otherCurve -1) or a pair whose list was cut at the limit, with how many more
// candidates it had.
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

// The key points of the graph's stored equations in its current view and canvas; nothing outside
// the rectangular mode, nor in a view whose width overflows.
KeyPoints FindKeyPoints(const Graph& graph);

// The most evaluations FindKeyPoints makes on a canvas of that many columns with that many curves.
std::size_t MaxKeyPointEvaluations(int columns, int curves);

}  // namespace corvane
