#include "graph/key_point_refine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace corvane {
namespace {

// |f| grew at least this much toward the point: a pole.
constexpr double kGrowth = 4;
// The share of a column at which an extremum bracket is first looked at.
constexpr double kNearShare = 1e-3;
// A touch of the axis between doubles leaves the nearest one's |f| at most this share of its
// neighbours'.
constexpr double kTouchShare = 0.5;

// From g0 over a bracket of width w0 to g over width w, |f| fell at least as fast as the fourth
// root of the widths' ratio: so does it toward every root where f behaves like a power of the
// distance of at least 1/4 (a cube root's too), while across a jump it stays about where it was.
bool Fell(double g0, double g, double w0, double w) { return g <= g0 * std::sqrt(std::sqrt(w / w0)); }

bool Grew(double g0, double g) { return g >= kGrowth * g0; }

double WithoutNegativeZero(double x) { return x == 0 ? 0.0 : x; }

// The middle of [low, high], without overflow.
double Between(double low, double high) { return WithoutNegativeZero(low / 2 + high / 2); }

// The distance from low to high: exact among the smallest doubles, halved where it would overflow
// (only ratios of widths are taken).
double Width(double low, double high) {
  const double width = high - low;
  return std::isfinite(width) ? width : 2 * (high / 2 - low / 2);
}

// How far the finite values lie from y.
double Spread(double y, std::initializer_list<double> values) {
  double spread = 0;
  for (const double v : values)
    if (std::isfinite(v)) spread = std::max(spread, std::fabs(v - y));
  return spread;
}

class Refiner {
 public:
  Refiner(const ListFunction& list, std::vector<KeyPoint>& points) : list_(list), points_(points) {}

  void refine(const Candidate& c) {
    switch (c.type) {
      case CandidateType::ExactZero: return exactZero(c.inside, c.low, c.high);
      case CandidateType::ZeroRunStart: return zeroRunStart(c);
      case CandidateType::SignChange: return signChange(c);
      case CandidateType::Edge: return edge(c);
      case CandidateType::Infinite:
        if (!pair()) poleAt(c.inside, c.low, c.high);
        return;
      case CandidateType::Minimum:
      case CandidateType::Maximum: return extremum(c);
      case CandidateType::YIntercept: return yIntercept();
    }
  }

  void inflection(const Candidate& c, const RealFunction& second) {
    // Where the sign of the low end gives way, to the other sign, to 0 or to no number.
    const bool lowNegative = c.lowValue < 0;
    const auto lowSign = [&](double value) { return value != 0 && !std::isnan(value) && (value < 0) == lowNegative; };
    const DoublePair split = SplitDoubles([&](double t) { return lowSign(second(t)); }, c.low, c.high);
    const double atSplitHigh = second(split.high);
    // At an undefined double, that double; else the end nearer the sign change.
    const bool lowNearer = std::fabs(second(split.low)) <= std::fabs(atSplitHigh);
    double x = WithoutNegativeZero(std::isnan(atSplitHigh) || !lowNearer ? split.high : split.low);
    double low = split.low, high = split.high;
    if (atSplitHigh == 0) {
      // The middle of the run of zeros, as for a root.
      const double last = SplitDoubles([&](double t) { return second(t) == 0; }, split.high, c.high).low;
      const double middle = Between(split.high, last);
      x = second(middle) == 0 ? middle : WithoutNegativeZero(split.high);
      low = split.high;
      high = last;
    }
    // Beyond the zeros or the undefined double, the other sign: a sign change, not a touch.
    const double beyond = second(std::isfinite(atSplitHigh) && atSplitHigh != 0 ? high : NextDouble(high));
    if (beyond == 0 || std::isnan(beyond) || lowSign(beyond)) return;
    // Continuous: f changes far less across the narrowed bracket than across the samples'.
    const double before = PreviousDouble(low), after = NextDouble(high);
    const double atLow = f(before), atHigh = f(after);
    const double sampledChange = std::fabs(f(c.high) - f(c.low));
    const double change = std::fabs(atHigh - atLow);
    if (!std::isfinite(atLow) || !std::isfinite(atHigh) ||
        !(change == 0 || Fell(sampledChange, change, Width(c.low, c.high), Width(before, after))))
      return;
    const double y = f(x);
    if (std::isfinite(y)) add(KeyPointKind::Inflection, x, y, low, high, Spread(y, {atLow, atHigh}));
  }

 private:
  bool pair() const { return list_.otherCurve >= 0; }
  double f(double x) const { return list_.f(x); }

  void add(KeyPointKind kind, double x, double y, double low, double high, double uncertainty) {
    points_.push_back({list_.curve, list_.otherCurve, kind, x, y, low, high, uncertainty});
  }

  // A root of a curve lies on the x axis; an intersection has the first curve's value there.
  void addRoot(double x, double low, double high) {
    if (!pair()) return add(KeyPointKind::Root, x, 0, low, high, 0);
    const double y = list_.curveValue(x);
    if (!std::isfinite(y)) return;
    const double uncertainty = low == high ? 0 : Spread(y, {list_.curveValue(low), list_.curveValue(high)});
    add(KeyPointKind::Intersection, x, y, low, high, uncertainty);
  }

  void addAsymptote(double x, double low, double high) {
    add(KeyPointKind::Asymptote, WithoutNegativeZero(x), NAN, low, high, 0);
  }

  // f is exactly 0 at x and not at low or high (either may be x itself): the root is the middle of
  // the run of zeros around x, which rounding alone may make (x^3 is 0 for |x| below 1e-108).
  void exactZero(double x, double low, double high) {
    const double first = low < x ? SplitDoubles([&](double t) { return f(t) != 0; }, low, x).high : x;
    const double last = x < high ? SplitDoubles([&](double t) { return f(t) == 0; }, x, high).low : x;
    // Rounding noise may leave values that are not 0 inside the run: then x itself.
    const double middle = Between(first, last);
    addRoot(f(middle) == 0 ? middle : WithoutNegativeZero(x), first, last);
  }

  // Where a run of zeros begins after a value of the curve (not after a gap where it is undefined).
  void zeroRunStart(const Candidate& c) {
    const DoublePair split = SplitDoubles([&](double t) { return f(t) != 0; }, c.low, c.high);
    if (std::isfinite(f(split.low))) addRoot(WithoutNegativeZero(split.high), split.high, split.high);
  }

  void signChange(const Candidate& c) {
    const auto narrowed = NarrowSignChange(list_.f, c.low, c.high, c.lowValue, c.highValue);
    if (!narrowed) return;
    if (narrowed->exactZero) return exactZero(narrowed->low, c.low, c.high);
    const double g0 = std::max(std::fabs(c.lowValue), std::fabs(c.highValue));
    const double lowSize = std::fabs(narrowed->fLow), highSize = std::fabs(narrowed->fHigh);
    const double g = std::max(lowSize, highSize);
    if (Grew(g0, g)) {
      if (!pair()) addAsymptote(lowSize > highSize ? narrowed->low : narrowed->high, narrowed->low, narrowed->high);
      return;
    }
    // A bracket that began between neighbouring doubles cannot show how |f| behaves: a root.
    const bool sampledAsNeighbours = NextDouble(c.low) == c.high;
    if (sampledAsNeighbours || Fell(g0, g, Width(c.low, c.high), Width(narrowed->low, narrowed->high)))
      addRoot(WithoutNegativeZero(lowSize <= highSize ? narrowed->low : narrowed->high), narrowed->low, narrowed->high);
  }

  // Where the curve begins or ends: a pole where it is infinite or grew toward the end, a root
  // where it fell to 0 there (sqrt(x) at 0).
  void edge(const Candidate& c) {
    const bool finiteLow = std::isfinite(c.lowValue);
    const DoublePair split = SplitDoubles([&](double t) { return std::isfinite(f(t)) == finiteLow; }, c.low, c.high);
    const double end = finiteLow ? split.low : split.high, beyond = finiteLow ? split.high : split.low;
    const double atEnd = f(end), atBeyond = f(beyond);
    if (std::isinf(atBeyond)) {
      if (!pair()) poleAt(beyond, c.low, c.high);
      return;
    }
    // A curve that is 0 up to where it ends (two identical curves' difference beside a pole) has
    // no root there.
    const double sampled = std::fabs(finiteLow ? c.lowValue : c.highValue);
    if (sampled == 0) return;
    if (atEnd == 0 || Fell(sampled, std::fabs(atEnd), Width(c.low, c.high), Width(split.low, split.high))) {
      addRoot(WithoutNegativeZero(end), atEnd == 0 ? end : split.low, atEnd == 0 ? end : split.high);
    } else if (!pair() && Grew(sampled, std::fabs(atEnd))) {
      addAsymptote(end, split.low, split.high);
    }
  }

  // f is infinite at x and not at low or high (either may be x itself): the pole is the middle of
  // the run of infinite values around x.
  void poleAt(double x, double low, double high) {
    const double first = low < x ? SplitDoubles([&](double t) { return !std::isinf(f(t)); }, low, x).high : x;
    const double last = x < high ? SplitDoubles([&](double t) { return std::isinf(f(t)); }, x, high).low : x;
    addAsymptote(Between(first, last), first, last);
  }

  void extremum(const Candidate& c) {
    if (!smoothNear(c)) return;
    const bool maximum = c.type == CandidateType::Maximum;
    const double sign = maximum ? -1 : 1;
    // Finer than a billionth of a column tells nothing more about where an extremum lies; it also
    // keeps the search near 0 from closing in on a pole for ever.
    const double absoluteTolerance = 1e-9 * list_.columnWidth;
    const BrentResult best = FindMinimum([&](double t) { return sign * f(t); }, c.low, c.high, c.inside,
                                         sign * c.insideValue, absoluteTolerance);
    const double x = best.x, y = sign * best.fx;
    if (!(x > c.low && x < c.high)) return;
    if (std::isinf(y)) {
      if (!pair()) poleAt(x, c.low, c.high);
      return;
    }
    if (!std::isfinite(y)) return;
    const double tolerance = MinimumTolerance(x, absoluteTolerance);
    // Continuous: f changes far less within a few tolerances of x than over the columns.
    const double probe = 4 * tolerance;
    const double change = Spread(y, {c.lowValue, c.highValue});
    const double left = f(x - probe), right = f(x + probe);
    const double nearChange = std::isfinite(left) && std::isfinite(right) ? Spread(y, {left, right}) : INFINITY;
    if (!Fell(change, nearChange, std::max(x - c.low, c.high - x), probe)) {
      if (!pair() && Grew(std::max(std::fabs(c.lowValue), std::fabs(c.highValue)), std::fabs(y))) pole(c);
      return;
    }
    const double low = x - flatReach(x, y, -1, tolerance, x - c.low);
    const double high = x + flatReach(x, y, 1, tolerance, c.high - x);
    // A minimum above the axis or a maximum below it may touch it between the samples.
    if (sign * y >= 0 && std::fabs(y) <= change && touch(c, std::max(c.low, low - tolerance), std::min(c.high, high + tolerance), maximum))
      return;
    if (!pair()) add(maximum ? KeyPointKind::Maximum : KeyPointKind::Minimum, x, y, low, high, Spread(y, {f(low), f(high)}));
  }

  // A look at two more values before the search: within a thousandth of a column of the sample
  // inside the bracket, a curve that is continuous there changes far less than over the columns;
  // noise at the doubles' scale (mod(x,1e-300)) and a jump beside the sample do not, and the
  // search would only find them out at length.
  bool smoothNear(const Candidate& c) const {
    // A sample that grew far above its neighbours may lie beside a pole: the search decides.
    if (Grew(std::max(std::fabs(c.lowValue), std::fabs(c.highValue)), std::fabs(c.insideValue))) return true;
    const double near = kNearShare * list_.columnWidth;
    const double before = f(c.inside - near), after = f(c.inside + near);
    if (!std::isfinite(before) || !std::isfinite(after)) return true;  // the search decides
    return Fell(Spread(c.insideValue, {c.lowValue, c.highValue}), Spread(c.insideValue, {before, after}),
                Width(c.low, c.high), near);
  }

  // How far from x, in doublings of tolerance short of reach, the curve keeps values within
  // rounding of y: the flat stretch where the extremum may lie as well as at x.
  double flatReach(double x, double y, double direction, double tolerance, double reach) const {
    const double noise = 4 * (NextDouble(std::fabs(y)) - std::fabs(y));
    double distance = tolerance;
    for (int i = 0; i < kMaxFlatDoublings && 2 * distance < reach; ++i) {
      if (!(std::fabs(f(x + direction * 2 * distance) - y) <= noise)) break;
      distance *= 2;
    }
    return distance;
  }

  // The double nearest the touch: a root (an intersection) there when |f| is 0 or far below its
  // neighbours'; the extremum of a curve moves there too.
  bool touch(const Candidate& c, double from, double to, bool maximum) {
    const double at = LeastDouble([&](double t) { return std::fabs(f(t)); }, from, to);
    const double value = f(at), before = f(PreviousDouble(at)), after = f(NextDouble(at));
    const double size = std::fabs(value);
    if (size != 0 && !(size <= kTouchShare * std::fabs(before) && size <= kTouchShare * std::fabs(after))) return false;
    const std::size_t first = points_.size();
    if (size == 0) exactZero(at, c.low, c.high);
    else addRoot(WithoutNegativeZero(at), PreviousDouble(at), NextDouble(at));
    if (!pair() && points_.size() > first) {
      const KeyPoint& root = points_.back();
      add(maximum ? KeyPointKind::Maximum : KeyPointKind::Minimum, root.x, value, root.xLow, root.xHigh,
          Spread(value, {before, after}));
    }
    return true;
  }

  // An extremum bracket that is not continuous: a pole where |f| grew toward the double where it is
  // largest (1/(x-0.1)^2, which is infinite at one double only), else a jump.
  void pole(const Candidate& c) {
    const double at = LeastDouble([&](double t) { return -std::fabs(f(t)); }, c.low, c.high);
    const double value = f(at);
    if (std::isinf(value)) return poleAt(at, c.low, c.high);
    if (Grew(std::max(std::fabs(c.lowValue), std::fabs(c.highValue)), std::fabs(value)))
      addAsymptote(at, PreviousDouble(at), NextDouble(at));
  }

  void yIntercept() {
    const double y = f(0);
    if (std::isfinite(y)) add(KeyPointKind::YIntercept, 0, y, 0, 0, 0);
  }

  const ListFunction& list_;
  std::vector<KeyPoint>& points_;
};

}  // namespace

void RefineCandidate(const Candidate& candidate, const ListFunction& list, std::vector<KeyPoint>& points) {
  Refiner(list, points).refine(candidate);
}

void RefineInflection(const Candidate& candidate, const ListFunction& curve, const RealFunction& second,
                      std::vector<KeyPoint>& points) {
  Refiner(curve, points).inflection(candidate, second);
}

}  // namespace corvane
