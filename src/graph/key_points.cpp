#include "graph/key_points.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "graph/brent.h"
#include "graph/graph.h"

namespace corvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Refinements per curve or pair: the list keeps kMaxKeyPointsPerList, so twice as many leaves
// room for the candidates that turn out to be poles or jumps.
constexpr std::size_t kMaxRefinedPerList = 2 * kMaxKeyPointsPerList;
// Brent's iterations and the two continuity probes around an extremum.
constexpr std::size_t kEvaluationsPerRefinement = kMaxBrentIterations + 2;
// Around a true extremum the function changes by less than this share of its value (or a row)
// within a few tolerances; at a pole or a jump it changes by far more.
constexpr double kContinuityShare = 0.01;

// One curve: its expression, compiled once, and its values on the canvas's columns.
class Curve {
 public:
  Curve(int slot, std::size_t& evaluations) : slot_(slot), evaluations_(evaluations) {
    registerBuiltins(context_);
  }
  bool compile(const std::string& text) { return expression_.compile(text); }
  int slot() const { return slot_; }

  // Not a number where the evaluation fails: no key point is claimed there.
  double at(double x) {
    ++evaluations_;
    context_.setVariable("x", x);
    return expression_.evaluate() ? expression_.result() : kNaN;
  }

  // The values on the columns' xs, in one batch: not a number where the evaluation fails or the
  // column has no x in the view (see ColumnXs), and so offers no candidate.
  void sampleColumns(std::span<const double> xs) {
    evaluations_ += xs.size();
    values.resize(xs.size());
    if (!expression_.evaluateBatch("x", xs, values)) std::fill(values.begin(), values.end(), kNaN);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (std::isnan(xs[i])) values[i] = kNaN;
    }
  }

  std::vector<double> values;

 private:
  int slot_;
  std::size_t& evaluations_;
  EvalContext context_;
  Expression expression_{context_};
};

enum class CandidateType { ExactZero, ZeroRunStart, SignChange, Minimum, Maximum, YIntercept };

// Where to look, in the columns' x values: [low, high] with the sampled values at both ends, and
// for an extremum the sample inside where it was seen.
struct Candidate {
  CandidateType type;
  int column;  // for the order of refinement
  double low, high, lowValue, highValue;
  double inside = 0, insideValue = 0;
};

bool OppositeSigns(double p, double q) { return (p > 0 && q < 0) || (p < 0 && q > 0); }

// -1, 0 or 1; differences within the rounding of the values count as flat.
int SlopeSign(double from, double to) {
  const double difference = to - from;
  if (std::fabs(difference) <= 4 * DBL_EPSILON * std::max(std::fabs(from), std::fabs(to))) return 0;
  return difference > 0 ? 1 : -1;
}

void AddRootCandidates(const std::vector<double>& xs, const std::vector<double>& values,
                       std::vector<Candidate>& out) {
  const int columns = static_cast<int>(values.size());
  for (int i = 0; i < columns; ++i) {
    if (values[i] == 0) {
      const bool zeroBefore = i > 0 && values[i - 1] == 0;
      const bool zeroAfter = i + 1 < columns && values[i + 1] == 0;
      if (!zeroBefore && !zeroAfter) {
        out.push_back({CandidateType::ExactZero, i, xs[i], xs[i], 0, 0});
      } else if (!zeroBefore && i > 0) {
        out.push_back({CandidateType::ZeroRunStart, i, xs[i - 1], xs[i], values[i - 1], 0});
      }
    } else if (i + 1 < columns && OppositeSigns(values[i], values[i + 1])) {
      out.push_back({CandidateType::SignChange, i, xs[i], xs[i + 1], values[i], values[i + 1]});
    }
  }
}

// A rise followed by a fall (flat steps between them skipped) brackets a maximum, and the other
// way round a minimum, between the sample before the last rise and the sample after the fall.
void AddExtremumCandidates(const std::vector<double>& xs, const std::vector<double>& values,
                           std::vector<Candidate>& out) {
  const int columns = static_cast<int>(values.size());
  int lastSign = 0;
  int lastStepStart = -1;  // the column where the last rise or fall began
  for (int i = 0; i + 1 < columns; ++i) {
    if (!std::isfinite(values[i]) || !std::isfinite(values[i + 1])) {
      lastSign = 0;
      continue;
    }
    const int sign = SlopeSign(values[i], values[i + 1]);
    if (sign == 0) continue;
    if (lastSign != 0 && sign != lastSign) {
      const CandidateType type = lastSign > 0 ? CandidateType::Maximum : CandidateType::Minimum;
      const int top = lastStepStart + 1;
      out.push_back({type, top, xs[lastStepStart], xs[i + 1], values[lastStepStart], values[i + 1],
                     xs[top], values[top]});
    }
    lastSign = sign;
    lastStepStart = i;
  }
}

// The x of each column, or not a number where a column stands for no x inside [xMin, xMax): the
// far columns of a view near the doubles' limit overflow, and in a view only a few doubles wide
// the columns' xs collapse onto its ends, the right one lying outside. Such columns form the end
// of the list, so every bracket between two columns lies in the view.
std::vector<double> ColumnXs(const Graph& graph) {
  std::vector<double> xs(static_cast<std::size_t>(graph.canvas().width()));
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double x = graph.ColumnToX(static_cast<std::int32_t>(i));
    xs[i] = x < graph.xMax ? x : kNaN;
  }
  return xs;
}

class ListFinder {
 public:
  ListFinder(const Graph& graph, const std::vector<double>& xs, KeyPoints& found)
      : graph_(graph), xs_(xs), found_(found) {}

  // The points of one curve (other null) or of one pair.
  void findList(Curve& curve, Curve* other) {
    const int columns = static_cast<int>(curve.values.size());
    std::vector<Candidate> candidates;
    if (other) {
      std::vector<double> differences(columns);
      for (int i = 0; i < columns; ++i) differences[i] = curve.values[i] - other->values[i];
      AddRootCandidates(xs_, differences, candidates);
    } else {
      AddRootCandidates(xs_, curve.values, candidates);
      AddExtremumCandidates(xs_, curve.values, candidates);
      if (graph_.xMin <= 0 && 0 < graph_.xMax) {
        candidates.push_back({CandidateType::YIntercept, graph_.XToColumn(0), 0, 0, 0, 0});
      }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& p, const Candidate& q) { return p.column < q.column; });

    std::vector<KeyPoint> points;
    const std::size_t refined = std::min(candidates.size(), kMaxRefinedPerList);
    for (std::size_t i = 0; i < refined; ++i) refine(candidates[i], curve, other, points);
    mergeNeighbours(points);
    std::size_t more = candidates.size() - refined;
    if (points.size() > kMaxKeyPointsPerList) {
      more += points.size() - kMaxKeyPointsPerList;
      points.resize(kMaxKeyPointsPerList);
    }
    found_.points.insert(found_.points.end(), points.begin(), points.end());
    if (more > 0) found_.cuts.push_back({curve.slot(), other ? other->slot() : -1, more});
  }

 private:
  double rowHeight() const { return graph_.RowHeight(); }

  void refine(const Candidate& candidate, Curve& curve, Curve* other, std::vector<KeyPoint>& points) {
    const int first = curve.slot();
    const int second = other ? other->slot() : -1;
    const KeyPointKind rootKind = other ? KeyPointKind::Intersection : KeyPointKind::Root;
    // f for a curve, f - g for a pair.
    const RealFunction f = [&](double x) { return other ? curve.at(x) - other->at(x) : curve.at(x); };
    auto addRoot = [&](double x) {
      const double y = other ? curve.at(x) : 0;  // a root lies on the x axis by definition
      if (std::isfinite(y)) points.push_back({first, second, rootKind, x, y});
    };
    switch (candidate.type) {
      case CandidateType::ExactZero:
        addRoot(candidate.low);
        break;
      case CandidateType::ZeroRunStart:
        addRoot(FindZeroStart(f, candidate.low, candidate.high));
        break;
      case CandidateType::SignChange: {
        const BrentResult root = FindRoot(f, candidate.low, candidate.high, candidate.lowValue,
                                          candidate.highValue);
        if (std::fabs(root.fx) <= rowHeight()) addRoot(root.x);
        break;
      }
      case CandidateType::Minimum:
      case CandidateType::Maximum:
        refineExtremum(candidate, curve, points);
        break;
      case CandidateType::YIntercept: {
        const double y = curve.at(0);
        if (std::isfinite(y)) points.push_back({first, -1, KeyPointKind::YIntercept, 0, y});
        break;
      }
    }
  }

  void refineExtremum(const Candidate& candidate, Curve& curve, std::vector<KeyPoint>& points) {
    const bool maximum = candidate.type == CandidateType::Maximum;
    const double sign = maximum ? -1 : 1;
    // Finer than a billionth of a column tells nothing more about where an extremum lies; it also
    // keeps the search near 0 from closing in on a pole for ever.
    const double absoluteTolerance = 1e-9 * graph_.ColumnWidth();
    const BrentResult best = FindMinimum([&](double x) { return sign * curve.at(x); }, candidate.low,
                                         candidate.high, candidate.inside, sign * candidate.insideValue,
                                         absoluteTolerance);
    const double x = best.x, y = sign * best.fx;
    if (!std::isfinite(y) || !(x > candidate.low && x < candidate.high)) return;
    // A pole or a jump: the function changes by much within a few tolerances of where the search
    // ended (which is within about two of them from the pole or the jump).
    const double probe = 4 * MinimumTolerance(x, absoluteTolerance);
    const double allowed = std::max(rowHeight(), kContinuityShare * std::fabs(y));
    for (const double beside : {x - probe, x + probe}) {
      const double value = curve.at(beside);
      if (!(std::fabs(value - y) <= allowed)) return;
    }
    points.push_back({curve.slot(), -1, maximum ? KeyPointKind::Maximum : KeyPointKind::Minimum, x, y});
    // A double root (x^2 at 0) shows no sign change: it is the extremum whose value is zero.
    if (std::fabs(y) <= rowHeight()) points.push_back({curve.slot(), -1, KeyPointKind::Root, x, 0});
  }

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
  const std::vector<double> xs = ColumnXs(graph);
  std::vector<std::unique_ptr<Curve>> curves;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    if (graph.equationTexts[slot].empty()) continue;
    auto curve = std::make_unique<Curve>(slot, found.evaluations);
    if (!curve->compile(graph.equationTexts[slot])) continue;
    curve->sampleColumns(xs);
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
  const std::size_t perCurve =
      std::size_t(std::max(columns, 0)) + kMaxRefinedPerList * kEvaluationsPerRefinement;
  const std::size_t perPair = kMaxRefinedPerList * kEvaluationsPerRefinement * 2;
  return n * perCurve + n * (n - (n > 0 ? 1 : 0)) / 2 * perPair;
}

}  // namespace corvane
