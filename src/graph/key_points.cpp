#include "graph/key_points.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

#include "graph/equation_function.h"
#include "graph/graph.h"
#include "graph/key_point_candidates.h"
#include "graph/key_point_refine.h"
#include "graph/trace_cursor.h"

namespace corvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One curve: its equation, compiled once, and its values at the samples' xs.
class Curve {
 public:
  Curve(int slot, std::size_t& evaluations, const Graph& graph)
      : slot_(slot), evaluations_(evaluations), function_(graph), second_(graph) {}
  // The curve and its exact second derivative (none where the engine cannot derive it).
  bool compile(const std::string& text) {
    hasSecond_ = second_.compileDerivative(text, 2);
    return function_.compile(text);
  }
  bool hasSecond() const { return hasSecond_; }
  int slot() const { return slot_; }

  // Not a number where the evaluation fails: no key point is claimed there.
  double at(double x) {
    ++evaluations_;
    return function_.at(x);
  }

  double secondAt(double x) {
    ++evaluations_;
    return second_.at(x);
  }

  // The values at the samples' xs in one batch, and the second derivative's; not a number where
  // the sample has no x.
  void sample(std::span<const double> xs) {
    sampleInto(function_, xs, values);
    if (hasSecond_) sampleInto(second_, xs, secondValues);
  }

  std::vector<double> values, secondValues;

 private:
  void sampleInto(EquationFunction& function, std::span<const double> xs, std::vector<double>& out) {
    evaluations_ += xs.size();
    out.resize(xs.size());
    function.at(xs, out);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (std::isnan(xs[i])) out[i] = kNaN;
    }
  }

  int slot_;
  std::size_t& evaluations_;
  EquationFunction function_, second_;
  bool hasSecond_ = false;
};

// The x of each column, then the last double of the view (so that the last column's stretch is
// searched too); not a number where a sample stands for no x inside [xMin, xMax): the far columns
// of a view near the doubles' limit overflow, and in a view only a few doubles wide the columns'
// xs collapse onto its ends, the right one lying outside. Such samples form the end of the list,
// so every bracket between two samples lies in the view.
std::vector<double> SampleXs(const Graph& graph) {
  const std::size_t columns = static_cast<std::size_t>(graph.canvas().width());
  std::vector<double> xs(columns + 1);
  for (std::size_t i = 0; i < columns; ++i) {
    const double x = graph.ColumnToX(static_cast<std::int32_t>(i));
    xs[i] = x < graph.xMax ? x : kNaN;
  }
  const double last = std::nextafter(graph.xMax, -INFINITY);
  xs[columns] = columns > 0 && last > xs[columns - 1] ? last : kNaN;
  return xs;
}

class ListFinder {
 public:
  ListFinder(const Graph& graph, const std::vector<double>& xs, KeyPoints& found)
      : graph_(graph), xs_(xs), found_(found) {}

  // The points of one curve (other null) or of one pair.
  void findList(Curve& curve, Curve* other) {
    ListFunction list{curve.slot(), other ? other->slot() : -1, nullptr, nullptr, graph_.ColumnWidth()};
    std::vector<Candidate> candidates;
    if (other) {
      list.f = [&](double x) { return curve.at(x) - other->at(x); };
      list.curveValue = [&](double x) { return curve.at(x); };
      std::vector<double> differences(xs_.size());
      for (std::size_t i = 0; i < xs_.size(); ++i) differences[i] = curve.values[i] - other->values[i];
      candidates = FindCandidates(xs_, differences);
    } else {
      list.f = list.curveValue = [&](double x) { return curve.at(x); };
      candidates = FindCandidates(xs_, curve.values);
      if (graph_.xMin <= 0 && 0 < graph_.xMax) {
        const auto sample = static_cast<std::size_t>(std::max(graph_.XToColumn(0), 0));
        candidates.insert(std::upper_bound(candidates.begin(), candidates.end(), sample,
                                           [](std::size_t s, const Candidate& c) { return s < c.sample; }),
                          {CandidateType::YIntercept, sample, 0, 0, 0, 0});
      }
    }
    std::vector<KeyPoint> points;
    for (const Candidate& candidate : candidates) RefineCandidate(candidate, list, points);
    if (!other && curve.hasSecond()) {
      const RealFunction second = [&](double x) { return curve.secondAt(x); };
      for (const Candidate& candidate : FindSignChanges(xs_, curve.secondValues))
        RefineInflection(candidate, list, second, points);
    }
    mergeNeighbours(points);
    if (points.size() > kMaxKeyPointsPerList) {
      found_.cuts.push_back({list.curve, list.otherCurve, points.size() - kMaxKeyPointsPerList});
      points.resize(kMaxKeyPointsPerList);
    }
    found_.points.insert(found_.points.end(), points.begin(), points.end());
  }

 private:
  // Sorted by x (then kind); a point within a column of an earlier one of the same kind goes.
  void mergeNeighbours(std::vector<KeyPoint>& points) const {
    std::stable_sort(points.begin(), points.end(), [](const KeyPoint& p, const KeyPoint& q) {
      return p.x != q.x ? p.x < q.x : p.kind < q.kind;
    });
    const double column = graph_.ColumnWidth();
    std::vector<KeyPoint> kept;
    for (const KeyPoint& point : points) {
      const bool near = std::any_of(kept.rbegin(), kept.rend(), [&](const KeyPoint& earlier) {
        return earlier.kind == point.kind && point.x - earlier.x < column;
      });
      if (!near) kept.push_back(point);
    }
    points = std::move(kept);
  }

  const Graph& graph_;
  const std::vector<double>& xs_;
  KeyPoints& found_;
};

}  // namespace

const char* KeyPointKindName(KeyPointKind kind) {
  switch (kind) {
    case KeyPointKind::Root: return "root";
    case KeyPointKind::Minimum: return "minimum";
    case KeyPointKind::Maximum: return "maximum";
    case KeyPointKind::YIntercept: return "y-intercept";
    case KeyPointKind::Intersection: return "intersection";
    case KeyPointKind::Asymptote: return "asymptote";
    case KeyPointKind::Inflection: return "inflection";
  }
  return "";
}

std::string KeyPointCurveName(int curve, int otherCurve) {
  std::string name = "y";
  name += std::to_string(curve + 1);
  if (otherCurve >= 0) {
    name += "&y";
    name += std::to_string(otherCurve + 1);
  }
  return name;
}

KeyPoints FindKeyPoints(const Graph& graph) {
  KeyPoints found;
  if (graph.options.graphMode != GraphMode::Rectangular || !graph.canvas().hasPixels()) return found;
  // A view wider than the doubles reach has columns without an x of their own.
  if (!std::isfinite(graph.ColumnWidth())) return found;
  const std::vector<double> xs = SampleXs(graph);
  std::vector<std::unique_ptr<Curve>> curves;
  // The curves the trace, the table and the integral offer too.
  for (const int slot : PlottedCurves(graph)) {
    auto curve = std::make_unique<Curve>(slot, found.evaluations, graph);
    if (!curve->compile(graph.equationTexts[slot])) continue;
    curve->sample(xs);
    curves.push_back(std::move(curve));
  }
  ListFinder finder(graph, xs, found);
  for (auto& curve : curves) finder.findList(*curve, nullptr);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    for (std::size_t j = i + 1; j < curves.size(); ++j) finder.findList(*curves[i], curves[j].get());
  }
  return found;
}

std::size_t MaxKeyPointEvaluations(int columns, int curves) {
  const std::size_t n = static_cast<std::size_t>(std::max(curves, 0));
  const std::size_t samples = static_cast<std::size_t>(std::max(columns, 0)) + 1;
  // Every candidate of a list, those of a curve's second derivative and the y-intercept of a
  // curve's; a pair's function evaluates both curves.
  const std::size_t perPair = MaxCandidates(samples) * kMaxRefineCalls;
  const std::size_t perCurve = 2 * samples + (2 * MaxCandidates(samples) + 1) * kMaxRefineCalls;
  const std::size_t pairs = n * (n - (n > 0 ? 1 : 0)) / 2;
  return n * perCurve + pairs * 2 * perPair;
}

}  // namespace corvane
