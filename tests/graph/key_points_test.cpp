// The key point finder against known answers (the faults of judging by the y range among them),
// and its bound on hostile curves.
#include "graph/key_points.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "graph/double_search.h"
#include "graph/equation_function.h"
#include "key_point_checks.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;

constexpr double kPi = 3.14159265358979323846;

struct View {
  double xMin = -10, xMax = 10, yMin = -10, yMax = 10;
  int width = 400, height = 400;
};

class KeyPointsOf {
 public:
  explicit KeyPointsOf(const std::vector<std::string>& texts, View view = {})
      : fixture_(view.width, view.height) {
    for (std::size_t slot = 0; slot < texts.size(); ++slot) fixture_.graph.equationTexts[slot] = texts[slot];
    EXPECT_TRUE(fixture_.graph.SetRange(view.xMin, view.xMax, view.yMin, view.yMax, false));
    found = FindKeyPoints(fixture_.graph);
  }

  // The x values of one kind for one curve (or pair), in order.
  std::vector<double> xs(KeyPointKind kind, int curve = 0, int other = -1) const {
    std::vector<double> values;
    for (const KeyPoint& p : found.points)
      if (p.kind == kind && p.curve == curve && p.otherCurve == other) values.push_back(p.x);
    return values;
  }
  std::vector<KeyPoint> of(int curve, int other = -1) const {
    std::vector<KeyPoint> points;
    for (const KeyPoint& p : found.points)
      if (p.curve == curve && p.otherCurve == other) points.push_back(p);
    return points;
  }
  const Graph& graph() const { return fixture_.graph; }

  KeyPoints found;

 private:
  GraphFixture fixture_;
};

// Within n units in the last place of the expected double.
testing::AssertionResult WithinUlps(double actual, double expected, int n) {
  const double ulp = std::fabs(std::nextafter(expected, INFINITY) - expected);
  if (std::fabs(actual - expected) <= n * ulp) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is " << (actual - expected) / ulp << " ulps from "
                                     << expected;
}

double Evaluate(const std::string& text, double x) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  context.setVariable("x", x);
  return expression.compile(text) && expression.evaluate() ? expression.result() : NAN;
}

// What the bracket rule's check finds wrong with a point of the curves texts, each evaluated afresh.
std::string Fault(const std::vector<std::string>& texts, const KeyPoint& p) {
  const auto f = [&](double x) {
    const double value = Evaluate(texts[p.curve], x);
    return p.otherCurve < 0 ? value : value - Evaluate(texts[p.otherCurve], x);
  };
  EquationFunction second(GraphMode::Rectangular, AngleUnit::Radians, nullptr);
  second.compileDerivative(texts[p.curve], 2);
  return test::BracketRuleFault(f, p, [&](double x) { return second.at(x); });
}

TEST(KeyPoints, SineHasItsSevenRootsAndItsExtremaOnMinusTenToTen) {
  const KeyPointsOf sine({"sin(x)"});
  const std::vector<double> roots = sine.xs(KeyPointKind::Root);
  ASSERT_EQ(roots.size(), 7u);
  for (int k = -3; k <= 3; ++k) {
    if (k == 0) EXPECT_EQ(roots[3], 0);
    else EXPECT_TRUE(WithinUlps(roots[k + 3], k * kPi, 4)) << "k = " << k;
  }
  const std::vector<double> maxima = sine.xs(KeyPointKind::Maximum);
  const std::vector<double> minima = sine.xs(KeyPointKind::Minimum);
  ASSERT_EQ(maxima.size(), 3u);
  ASSERT_EQ(minima.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(maxima[i], -1.5 * kPi + 2 * kPi * i, 1e-7);
    EXPECT_NEAR(minima[i], -2.5 * kPi + 2 * kPi * i, 1e-7);
  }
  for (const KeyPoint& p : sine.of(0)) {
    if (p.kind == KeyPointKind::Maximum) {
      EXPECT_NEAR(p.y, 1, 1e-14);
    } else if (p.kind == KeyPointKind::Minimum) {
      EXPECT_NEAR(p.y, -1, 1e-14);
    } else if (p.kind == KeyPointKind::Root) {
      EXPECT_EQ(p.y, 0);
    }
  }
  EXPECT_EQ(sine.xs(KeyPointKind::YIntercept), std::vector<double>{0});
  EXPECT_TRUE(sine.found.cuts.empty());
}

TEST(KeyPoints, CubicRootsAtZeroAndRootFiftyAndExtremaAtRootFiftyThirds) {
  const KeyPointsOf cubic({"x^3/50-x"});
  const std::vector<double> roots = cubic.xs(KeyPointKind::Root);
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_TRUE(WithinUlps(roots[0], -std::sqrt(50.0), 4));
  EXPECT_EQ(roots[1], 0);
  EXPECT_TRUE(WithinUlps(roots[2], std::sqrt(50.0), 4));
  const double turn = std::sqrt(50.0 / 3);
  ASSERT_EQ(cubic.xs(KeyPointKind::Maximum).size(), 1u);
  ASSERT_EQ(cubic.xs(KeyPointKind::Minimum).size(), 1u);
  EXPECT_NEAR(cubic.xs(KeyPointKind::Maximum)[0], -turn, 1e-7);
  EXPECT_NEAR(cubic.xs(KeyPointKind::Minimum)[0], turn, 1e-7);
}

// A sign change across a pole is an asymptote, one across a jump nothing; neither is a root or an
// extremum, whether or not a column falls on the pole.
TEST(KeyPoints, PolesAreAsymptotesAndJumpsNothing) {
  for (const int width : {400, 401, 333}) {
    const KeyPointsOf tangent({"tan(x)"}, {.width = width});
    const std::vector<double> roots = tangent.xs(KeyPointKind::Root);
    ASSERT_EQ(roots.size(), 7u) << width;
    for (int k = -3; k <= 3; ++k) EXPECT_NEAR(roots[k + 3], k * kPi, 1e-14) << width;
    const std::vector<double> poles = tangent.xs(KeyPointKind::Asymptote);
    ASSERT_EQ(poles.size(), 6u) << width;
    for (int k = -3; k < 3; ++k) EXPECT_TRUE(WithinUlps(poles[k + 3], (k + 0.5) * kPi, 2)) << width;
    EXPECT_TRUE(tangent.xs(KeyPointKind::Maximum).empty()) << width;
    EXPECT_TRUE(tangent.xs(KeyPointKind::Minimum).empty()) << width;

    const KeyPointsOf reciprocal({"1/x"}, {.width = width});
    ASSERT_EQ(reciprocal.found.points.size(), 1u) << width;
    EXPECT_EQ(reciprocal.found.points[0].kind, KeyPointKind::Asymptote) << width;
    EXPECT_EQ(reciprocal.found.points[0].x, 0) << width;
    EXPECT_FALSE(std::signbit(reciprocal.found.points[0].x)) << width;
    EXPECT_TRUE(std::isnan(reciprocal.found.points[0].y)) << width;

    const KeyPointsOf sawtooth({"x-floor(x)-0.5"}, {.width = width});
    EXPECT_EQ(sawtooth.xs(KeyPointKind::Root).size(), 20u) << width;  // at k + 0.5 only
    for (const double x : sawtooth.xs(KeyPointKind::Root)) EXPECT_NEAR(x - std::floor(x), 0.5, 1e-12);
    EXPECT_EQ(sawtooth.found.points.size(), 21u) << width << ": the roots and the y-intercept";
  }
}

struct AsymptoteCase {
  const char* text;
  std::vector<double> poles;
};

// Poles where the curve leaves toward infinity, on both sides or at the end of its domain, however
// slowly; none at a jump, a hole, the end of a finite curve, an overflow or a tall finite peak.
TEST(KeyPoints, AsymptotesAtEveryPoleAndNowhereElse) {
  const AsymptoteCase cases[] = {
      {"1/x", {0}},
      {"1/x^2", {0}},
      {"log(x)", {0}},
      {"log(abs(x))", {0}},
      {"1/(x-0.1)^2", {0.1}},
      {"log(x^2-2)", {-std::sqrt(2.0), std::sqrt(2.0)}},
      {"floor(x)", {}},
      {"x/x", {}},
      {"sqrt(x)", {}},
      {"exp(x*100)", {}},
      {"1/(x^2+0.0000000001)", {}},
  };
  for (const AsymptoteCase& c : cases) {
    for (const int width : {400, 401, 333}) {
      const KeyPointsOf curve({c.text}, {.width = width});
      const std::vector<double> poles = curve.xs(KeyPointKind::Asymptote);
      ASSERT_EQ(poles.size(), c.poles.size()) << c.text << " on " << width;
      for (std::size_t i = 0; i < poles.size(); ++i) EXPECT_TRUE(WithinUlps(poles[i], c.poles[i], 1)) << c.text;
      for (const KeyPoint& p : curve.found.points) {
        EXPECT_EQ(Fault({c.text}, p), "") << c.text;
      }
    }
  }
  const KeyPointsOf peak({"1/(x^2+0.0000000001)"});
  ASSERT_EQ(peak.xs(KeyPointKind::Maximum).size(), 1u);
  EXPECT_NEAR(peak.xs(KeyPointKind::Maximum)[0], 0, 1e-9);
}

struct InflectionCase {
  const char* text;
  std::vector<double> inflections;
};

// A sign change of the exact second derivative where the curve is continuous: at a zero of f'',
// where f'' is undefined (x*abs(x) at 0), never at a pole (tan's, 1/x's), a jump or a touch of
// f'' = 0 without a change of sign (x^4).
TEST(KeyPoints, InflectionsWhereTheSecondDerivativeChangesSign) {
  const InflectionCase cases[] = {
      {"x^3", {0}},
      {"x^3/50-x", {0}},
      {"sin(x)", {-3 * kPi, -2 * kPi, -kPi, 0, kPi, 2 * kPi, 3 * kPi}},
      {"tan(x)", {-3 * kPi, -2 * kPi, -kPi, 0, kPi, 2 * kPi, 3 * kPi}},
      {"x*abs(x)", {0}},
      {"(x-1)^3+x", {1}},
      {"x^2", {}},
      {"x^4", {}},
      {"1/x", {}},
      {"floor(x)", {}},
      {"exp(x)", {}},
  };
  for (const InflectionCase& c : cases) {
    for (const int width : {400, 401, 333}) {
      const KeyPointsOf curve({c.text}, {.width = width});
      const std::vector<double> found = curve.xs(KeyPointKind::Inflection);
      ASSERT_EQ(found.size(), c.inflections.size()) << c.text << " on " << width;
      for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], c.inflections[i], 4e-15) << c.text;
      for (const KeyPoint& p : curve.of(0)) {
        if (p.kind == KeyPointKind::Inflection) {
          EXPECT_EQ(p.y, Evaluate(c.text, p.x)) << c.text;
          EXPECT_EQ(Fault({c.text}, p), "") << c.text;
        }
      }
    }
  }
}

// floor(x) is zero on [0, 1): one root where that interval begins, none at the jumps.
TEST(KeyPoints, FloorHasOneRootWhereItsZeroIntervalBegins) {
  for (const int width : {400, 401}) {
    const KeyPointsOf steps({"floor(x)"}, {.width = width});
    EXPECT_EQ(steps.xs(KeyPointKind::Root), std::vector<double>{0}) << width;
    EXPECT_TRUE(steps.xs(KeyPointKind::Maximum).empty());
    EXPECT_TRUE(steps.xs(KeyPointKind::Minimum).empty());
  }
  // A zero interval that begins left of the view has no beginning to show.
  const KeyPointsOf shifted({"floor((x+20)/100)"});
  EXPECT_TRUE(shifted.xs(KeyPointKind::Root).empty());
}

TEST(KeyPoints, SquareHasOneRootAndOneMinimumAtZero) {
  for (const int width : {400, 401, 1000}) {
    const KeyPointsOf square({"x^2"}, {.width = width});
    const std::vector<double> roots = square.xs(KeyPointKind::Root);
    const std::vector<double> minima = square.xs(KeyPointKind::Minimum);
    ASSERT_EQ(roots.size(), 1u) << width;
    ASSERT_EQ(minima.size(), 1u) << width;
    EXPECT_NEAR(roots[0], 0, 1e-7) << width;
    EXPECT_NEAR(minima[0], 0, 1e-7) << width;
    EXPECT_TRUE(square.xs(KeyPointKind::Maximum).empty());
  }
}

// What one list of a case must hold: the xs of one kind, each within its tolerance.
struct Expected {
  KeyPointKind kind;
  int curve, other;
  std::vector<double> xs;
  double tolerance;  // absolute; 0: the very double
};

struct FaultCase {
  const char* name;
  std::vector<std::string> texts;
  View view;
  std::vector<Expected> lists;
};

// The faults of judging roots and continuity by the height of a pixel row, and the other misses
// that were found against exact answers: each list now holds exactly the true points.
TEST(KeyPoints, TheBracketRuleFindsWhatTheRowHeightMissed) {
  const double root2 = std::sqrt(2.0);
  const FaultCase cases[] = {
      {"steep curve", {"1000000000000000*(x^2-2)"}, {}, {{KeyPointKind::Root, 0, -1, {-root2, root2}, 4e-16}}},
      {"zoomed onto the roots", {"x^2-2", "sin(x)"}, {.xMin = 1, .xMax = 4, .yMin = -1e-14, .yMax = 1e-14},
       {{KeyPointKind::Root, 0, -1, {root2}, 4e-16},
        {KeyPointKind::Root, 1, -1, {kPi}, 8e-16},
        {KeyPointKind::Maximum, 1, -1, {kPi / 2}, 1e-7},
        {KeyPointKind::Intersection, 0, 1, {1.7284663189971772}, 0}}},  // bisected in Python's doubles
      {"tall range at poles", {"tan(x)"}, {.yMin = -1e18, .yMax = 1e18},
       {{KeyPointKind::Root, 0, -1, {-3 * kPi, -2 * kPi, -kPi, 0, kPi, 2 * kPi, 3 * kPi}, 4e-15},
        {KeyPointKind::Maximum, 0, -1, {}, 0},
        {KeyPointKind::Minimum, 0, -1, {}, 0},
        {KeyPointKind::Asymptote, 0, -1, {-2.5 * kPi, -1.5 * kPi, -0.5 * kPi, 0.5 * kPi, 1.5 * kPi, 2.5 * kPi}, 4e-15}}},
      {"a jump across 0", {"floor(x)/100+0.005"}, {}, {{KeyPointKind::Root, 0, -1, {}, 0}}},
      {"an extremum just above 0", {"x^2+0.000000000001"}, {},
       {{KeyPointKind::Root, 0, -1, {}, 0}, {KeyPointKind::Minimum, 0, -1, {0}, 1e-7}}},
      {"a tangent between the columns", {"x^2", "2*x-1"}, {.xMin = -10.03},
       {{KeyPointKind::Intersection, 0, 1, {1}, 1e-8}}},
      {"a triple root", {"(x-1)^3"}, {.xMin = -10.03}, {{KeyPointKind::Root, 0, -1, {1}, 0}}},
      {"a root from a zero extremum", {"cos(x)^8"}, {},
       {{KeyPointKind::Root, 0, -1, {-2.5 * kPi, -1.5 * kPi, -0.5 * kPi, 0.5 * kPi, 1.5 * kPi, 2.5 * kPi}, 4e-15}}},
      {"identical curves with a pole", {"1/x", "1/x"}, {}, {{KeyPointKind::Intersection, 0, 1, {}, 0}}},
      {"a root in the last column", {"x-9.96"}, {}, {{KeyPointKind::Root, 0, -1, {9.96}, 0}}},
      {"a huge range", {"x^2-4"}, {.xMin = -1e11, .xMax = 1e11},
       // Both roots lie within one column: they merge.
       {{KeyPointKind::Root, 0, -1, {-2}, 0}, {KeyPointKind::Minimum, 0, -1, {0}, 1e-3}}},
  };
  for (const FaultCase& c : cases) {
    const KeyPointsOf found(c.texts, c.view);
    for (const Expected& list : c.lists) {
      const std::vector<double> xs = found.xs(list.kind, list.curve, list.other);
      ASSERT_EQ(xs.size(), list.xs.size()) << c.name << ": " << KeyPointKindName(list.kind);
      for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], list.xs[i], list.tolerance) << c.name;
    }
  }
}

// A root from a zero extremum is the double nearest the root: |f| there is far below its
// neighbours' (cos(x)^8 is about 1e-130 at the double nearest pi/2 and 1e-126 beside it).
TEST(KeyPoints, ARootFromAZeroExtremumIsTheDoubleWhereTheCurveIsLeast) {
  const KeyPointsOf touching({"cos(x)^8"});
  const std::vector<double> roots = touching.xs(KeyPointKind::Root);
  ASSERT_EQ(roots.size(), 6u);
  for (const double x : roots) {
    const double here = Evaluate("cos(x)^8", x);
    EXPECT_LT(here, Evaluate("cos(x)^8", PreviousDouble(x))) << x;
    EXPECT_LT(here, Evaluate("cos(x)^8", NextDouble(x))) << x;
  }
  // The minimum moves to the same double.
  EXPECT_EQ(touching.xs(KeyPointKind::Minimum), roots);
}

// Candidates that turn out to be jumps take none of the list's room, and the count past the limit
// counts points, not candidates: the roots and poles of tan(37x) up to where the list ends are
// all listed.
TEST(KeyPoints, TheLimitCountsPointsOnly) {
  const KeyPointsOf wild({"sin(1/x)*tan(x*37)"}, {.width = 4000});
  const std::vector<KeyPoint> points = wild.of(0);
  ASSERT_EQ(points.size(), kMaxKeyPointsPerList);
  const double last = points.back().x;
  ASSERT_LT(last, -1 / kPi) << "sin(1/x) has no roots left of -1/pi";
  const auto between = [&](double offset) {
    int count = 0;
    for (int k = -400; k <= 400; ++k) {
      const double x = (k + offset) * kPi / 37;
      count += x >= -10 && x <= last + 1e-12 ? 1 : 0;  // the list's last point may lie an ulp below
    }
    return count;
  };
  EXPECT_EQ(wild.xs(KeyPointKind::Root).size(), static_cast<std::size_t>(between(0)));
  EXPECT_EQ(wild.xs(KeyPointKind::Asymptote).size(), static_cast<std::size_t>(between(0.5)));
  ASSERT_EQ(wild.found.cuts.size(), 1u);
  // The roots and poles of tan(37x) right of the list's end are among the rest.
  const std::size_t rest = 2 * static_cast<std::size_t>(37 * (10 - last) / kPi) - 2;
  EXPECT_GE(wild.found.cuts[0].more, rest);
}

TEST(KeyPoints, SineAndCosineMeetAtAQuarterPiPlusMultiplesOfPi) {
  const KeyPointsOf pair({"sin(x)", "cos(x)"});
  const std::vector<double> meetings = pair.xs(KeyPointKind::Intersection, 0, 1);
  ASSERT_EQ(meetings.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(WithinUlps(meetings[i], kPi / 4 + (i - 3) * kPi, 8)) << i;
  for (const KeyPoint& p : pair.of(0, 1)) EXPECT_NEAR(p.y, std::sin(p.x), 1e-15);
}

// Identical curves coincide everywhere: no intersection rows at all, only each curve's own points.
TEST(KeyPoints, IdenticalCurvesGiveNoIntersections) {
  const KeyPointsOf twins({"sin(x)", "sin(x)"});
  EXPECT_TRUE(twins.of(0, 1).empty());
  EXPECT_EQ(twins.of(0).size(), twins.of(1).size());
  EXPECT_EQ(twins.xs(KeyPointKind::Root, 1).size(), 7u);
}

// An intersection across a pole is none: tan(x) and 0 meet only at the multiples of pi.
TEST(KeyPoints, IntersectionsAcrossAPoleAreNone) {
  const KeyPointsOf pair({"tan(x)", "0"});
  EXPECT_EQ(pair.xs(KeyPointKind::Intersection, 0, 1).size(), 7u);
}

TEST(KeyPoints, ListsByCurveThenPairsEachByX) {
  const KeyPointsOf three({"", "x", "", "x^2-4", "1"});
  int lastList = -1;
  double lastX = -INFINITY;
  for (const KeyPoint& p : three.found.points) {
    const int list = p.otherCurve < 0 ? p.curve : 10 + p.curve * 8 + p.otherCurve;
    ASSERT_GE(list, lastList);
    if (list == lastList) {
      EXPECT_GE(p.x, lastX);
    }
    lastList = list;
    lastX = p.x;
  }
  EXPECT_EQ(KeyPointCurveName(1, -1), "y2");
  EXPECT_EQ(KeyPointCurveName(1, 3), "y2&y4");
  // x meets x^2-4 at (1 -+ sqrt(17)) / 2, and 1 at 1; x^2-4 meets 1 at -+sqrt(5).
  const std::vector<double> lineParabola = three.xs(KeyPointKind::Intersection, 1, 3);
  ASSERT_EQ(lineParabola.size(), 2u);
  EXPECT_TRUE(WithinUlps(lineParabola[0], (1 - std::sqrt(17.0)) / 2, 4));
  EXPECT_TRUE(WithinUlps(lineParabola[1], (1 + std::sqrt(17.0)) / 2, 4));
  EXPECT_EQ(three.xs(KeyPointKind::Intersection, 1, 4), std::vector<double>{1});
  EXPECT_EQ(three.xs(KeyPointKind::Intersection, 3, 4).size(), 2u);
}

TEST(KeyPoints, KindNames) {
  EXPECT_STREQ(KeyPointKindName(KeyPointKind::Root), "root");
  EXPECT_STREQ(KeyPointKindName(KeyPointKind::Minimum), "minimum");
  EXPECT_STREQ(KeyPointKindName(KeyPointKind::Maximum), "maximum");
  EXPECT_STREQ(KeyPointKindName(KeyPointKind::YIntercept), "y-intercept");
  EXPECT_STREQ(KeyPointKindName(KeyPointKind::Intersection), "intersection");
  EXPECT_STREQ(KeyPointKindName(KeyPointKind::Asymptote), "asymptote");
  EXPECT_STREQ(KeyPointKindName(KeyPointKind::Inflection), "inflection");
}

TEST(KeyPoints, NoneInTheCurveModesAndNoneForAnEmptySet) {
  GraphFixture f;
  f.graph.equationTexts[0] = "t";
  f.graph.options.graphMode = GraphMode::Polar;
  EXPECT_TRUE(FindKeyPoints(f.graph).points.empty());
  f.graph.options.graphMode = GraphMode::Parametric;
  EXPECT_TRUE(FindKeyPoints(f.graph).points.empty());
  const KeyPointsOf overflowing({"sin(x)"}, {.xMin = -1.5e308, .xMax = 1.5e308});
  EXPECT_TRUE(overflowing.found.points.empty());
  const KeyPointsOf nothing({});
  EXPECT_TRUE(nothing.found.points.empty());
  EXPECT_EQ(nothing.found.evaluations, 0u);
}

struct HostileCase {
  const char* name;
  std::vector<std::string> texts;
  View view;
};

// Whatever the curves do, the work stays within the bound, each list within the limit, and every
// root, intersection and asymptote reported shows the bracket rule's evidence at its interval.
TEST(KeyPoints, HostileCurvesStayWithinTheBoundAndReportOnlyTruePoints) {
  const HostileCase cases[] = {
      {"fast sine", {"10*sin(1000*x)"}, {}},
      {"fast sine wide", {"10*sin(1000*x)", "10*cos(999*x)"}, {.width = 1920, .height = 1080}},
      {"sin(1/x) near 0", {"sin(1/x)"}, {.xMin = -0.1, .xMax = 0.1, .yMin = -1.5, .yMax = 1.5}},
      {"NaN regions", {"sqrt(x)-1", "log(x)", "sqrt(-x)*sin(x)"}, {}},
      {"tiny range", {"x", "x*10^300-0.5", "sin(x*10^300)"}, {.xMin = -1e-300, .xMax = 1e-300, .yMin = -1, .yMax = 1}},
      {"huge range", {"x", "sin(x)", "x^2-10^600", "10^300", "x-10^299"}, {.xMin = -1e300, .xMax = 1e300, .yMin = -1e300, .yMax = 1e300}},
      {"columns that overflow", {"x-10^300", "sin(x)"}, {.xMin = -1e-300, .xMax = 1.7976931348623157e308}},
      // The columns' xs collapse onto the view's ends; the right one lies outside the view.
      {"a view one double wide", {"log(x)", "log(x)", "x"}, {.xMin = 0, .xMax = 4.9406564584124654e-324, .width = 50, .height = 80}},
      {"a view two doubles wide", {"x-1-2^(-52)", "floor(x)-1", "x-1"}, {.xMin = 1, .xMax = 1 + DBL_EPSILON, .yMin = -1e-15, .yMax = 1e-15}},
      {"poles and edges", {"1/x", "tan(x)", "log(x)", "1/x^2", "sqrt(x)"}, {.width = 333}},
      {"eight fast curves",
       {"10*sin(1000*x)", "10*sin(1001*x)", "tan(1000*x)", "floor(100*x)", "sin(1/x)", "1/sin(x*50)",
        "mod(x*1000,1)-0.5", "x"},
       {.width = 1000}},
  };
  for (const HostileCase& c : cases) {
    const KeyPointsOf hostile(c.texts, c.view);
    int curves = 0;
    for (const std::string& text : c.texts) curves += text.empty() ? 0 : 1;
    EXPECT_LE(hostile.found.evaluations, MaxKeyPointEvaluations(c.view.width, curves)) << c.name;
    std::map<std::pair<int, int>, std::size_t> perList;
    for (const KeyPoint& p : hostile.found.points) {
      ++perList[{p.curve, p.otherCurve}];
      EXPECT_EQ(Fault(c.texts, p), "") << c.name;
      EXPECT_TRUE(p.x >= hostile.graph().xMin && p.x < hostile.graph().xMax) << c.name << " at " << p.x;
    }
    for (const auto& [list, count] : perList) EXPECT_LE(count, kMaxKeyPointsPerList) << c.name;
  }
}

TEST(KeyPoints, AListPastTheLimitIsCutAndCountsTheRest) {
  const KeyPointsOf fast({"10*sin(1000*x)"}, {.width = 1920});
  ASSERT_EQ(fast.of(0).size(), kMaxKeyPointsPerList);
  ASSERT_EQ(fast.found.cuts.size(), 1u);
  EXPECT_EQ(fast.found.cuts[0].curve, 0);
  EXPECT_EQ(fast.found.cuts[0].otherCurve, -1);
  EXPECT_GT(fast.found.cuts[0].more, 1000u);
  // The listed ones are the leftmost of the view.
  EXPECT_LT(fast.of(0).back().x, 0);
}

TEST(KeyPoints, TheBoundGrowsWithColumnsAndPairs) {
  EXPECT_EQ(MaxKeyPointEvaluations(400, 0), 0u);
  EXPECT_LT(MaxKeyPointEvaluations(400, 1), MaxKeyPointEvaluations(800, 1));
  EXPECT_LT(MaxKeyPointEvaluations(400, 2), MaxKeyPointEvaluations(400, 3));
}

}  // namespace
}  // namespace corvane
