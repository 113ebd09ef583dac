// The key point finder on arbitrary equations, views and canvas widths: it ends, its work stays
// within MaxKeyPointEvaluations, every list keeps the limit and its order, every point lies in the
// view, and every root, intersection, asymptote and inflection it reports shows the evidence
// when its curves are evaluated afresh (key_point_checks.h).
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "graph/canvas.h"
#include "graph/equation_function.h"
#include "graph/graph.h"
#include "graph/key_points.h"
#include "key_point_checks.h"

namespace {

using corvane::KeyPoint;
using corvane::KeyPointKind;

constexpr std::array<double, 12> kBounds{-10, 10, 0, 1e-300, -1e-300, 5e-324, 1e300, -1e300,
                                         1e15, -0.1, 0.1, std::numeric_limits<double>::max()};

const std::array<const char*, 20> kEquations{
    "sin(x)", "tan(x)", "1/x", "floor(x)", "x^2", "x^3/50-x", "10*sin(1000*x)", "sin(1/x)",
    "sqrt(x)-1", "log(x)", "0", "x", "cos(x)", "mod(x,1)-0.5", "1/sin(x*50)", "x*10^300",
    "exp(x)-2", "abs(x)-1", "0/0", "y=x*x-2"};

// The text as the graph's curves see it, the equations it calls among them.
double Evaluate(const corvane::Graph& graph, const std::string& text, double x) {
  corvane::EquationFunction function(graph);
  return function.compile(text) ? function.at(x) : NAN;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange<int>(0, 15) == 7 ? input.ConsumeIntegralInRange<int>(1, 2000)
                                                                   : input.ConsumeIntegralInRange<int>(1, 200);
  const int height = input.ConsumeIntegralInRange<int>(1, 400);
  corvane::Canvas canvas(width, height);
  corvane::NullGraphHost host;
  corvane::Graph graph(canvas, host);
  const double xMin = ConsumeDouble(input, kBounds), xMax = ConsumeDouble(input, kBounds);
  const double yMin = ConsumeDouble(input, kBounds), yMax = ConsumeDouble(input, kBounds);
  if (!graph.SetRange(xMin, xMax, yMin, yMax, false)) return 0;
  const int equations = input.ConsumeIntegralInRange<int>(1, width > 500 ? 3 : corvane::kEquationSlots);
  int curves = 0;
  for (int i = 0; i < equations; ++i) {
    const int slot = input.ConsumeIntegralInRange<int>(0, corvane::kEquationSlots - 1);
    std::string& text = graph.equationTexts[slot];
    const bool wasEmpty = text.empty();
    text = ConsumeText(input, kEquations, 48);
    curves += (wasEmpty ? 1 : 0) - (text.empty() ? 1 : 0);
  }

  const corvane::KeyPoints found = corvane::FindKeyPoints(graph);

  FUZZ_CHECK(found.evaluations <= corvane::MaxKeyPointEvaluations(width, curves),
             "%zu evaluations for %d curves on %d columns", found.evaluations, curves, width);
  std::map<std::pair<int, int>, std::size_t> perList;
  std::pair<int, int> lastList{-1, -1};
  double lastX = -INFINITY;
  for (const KeyPoint& p : found.points) {
    const std::pair<int, int> list{p.otherCurve < 0 ? p.curve : 100 + p.curve, p.otherCurve};
    FUZZ_CHECK(list >= lastList, "lists out of order");
    FUZZ_CHECK(list != lastList || p.x >= lastX, "points of one list out of order");
    lastList = list;
    lastX = p.x;
    FUZZ_CHECK(++perList[list] <= corvane::kMaxKeyPointsPerList, "a list past the limit");
    FUZZ_CHECK(p.x >= graph.xMin && p.x < graph.xMax, "point at %.17g outside %.17g..%.17g", p.x, graph.xMin,
               graph.xMax);
    FUZZ_CHECK(std::isfinite(p.y) || p.kind == KeyPointKind::Asymptote, "point with y %.17g", p.y);
    // Each check evaluates afresh: an equation that assigns a variable gives the same values.
    const auto f = [&](double x) {
      const double value = Evaluate(graph, graph.equationTexts[p.curve], x);
      return p.otherCurve < 0 ? value : value - Evaluate(graph, graph.equationTexts[p.otherCurve], x);
    };
    corvane::EquationFunction second(graph);
    second.compileDerivative(graph.equationTexts[p.curve], 2);
    const std::string fault = corvane::test::BracketRuleFault(f, p, [&](double x) { return second.at(x); });
    FUZZ_CHECK(fault.empty(), "%s", fault.c_str());
  }
  return 0;
}
