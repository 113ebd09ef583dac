#pragma once
// The bracket rule: one candidate narrowed to the key points it holds, judged on how the function
// behaves while its bracket shrinks from the columns to neighbouring doubles, never on the y range.
// Across a sign change |f| falls at a root, grows at a pole and stays apart at a jump. An extremum
// is one where f changes far less around it than over the columns (else it is a pole, where |f|
// grew, or a jump); it is a root as well where the curve touches the axis: its value is 0, or far
// below its neighbouring doubles' values.
#include <cstddef>
#include <vector>

#include "graph/brent.h"
#include "graph/double_search.h"
#include "graph/key_point_candidates.h"
#include "graph/key_points.h"

namespace corvane {

// What a list is about: one curve, or the difference of two for their intersections.
struct ListFunction {
  int curve;
  int otherCurve;           // -1 for one curve
  RealFunction f;           // the curve, or the difference of the two
  RealFunction curveValue;  // the first curve, for an intersection's y
  double columnWidth;
};

// Appends the points the candidate holds (none, one or two) to points.
void RefineCandidate(const Candidate& candidate, const ListFunction& list, std::vector<KeyPoint>& points);

// A candidate read off a curve's second derivative (a sign change or a zero between samples of
// opposite signs): an inflection where the sign change, narrowed to neighbouring doubles, lies
// where the curve is continuous. The second derivative may be undefined where it changes sign
// (x*abs(x) at 0).
void RefineInflection(const Candidate& candidate, const ListFunction& curve, const RealFunction& second,
                      std::vector<KeyPoint>& points);

constexpr int kMaxFlatDoublings = 32;

// The most calls of f, curveValue and a second derivative together that RefineCandidate or
// RefineInflection makes for one candidate. The
// longest road is an extremum that touches the axis: a first look, Brent's search, two probes, the flat stretch
// on both sides, the double nearest the touch with its neighbours and value, the run of zeros
// around it with its middle, and an intersection's value with its neighbours'.
constexpr std::size_t kMaxRefineCalls =
    2 + kMaxBrentIterations + 2 + 2 * kMaxFlatDoublings + 2 * kMaxDoubleHalvings + 3 + 2 * kMaxDoubleHalvings + 1 + 3;

}  // namespace corvane
