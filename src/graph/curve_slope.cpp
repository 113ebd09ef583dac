#include "graph/curve_slope.h"

#include <limits>
#include <optional>
#include <utility>

#include "engine/reference.h"
#include "graph/graph.h"
#include "graph/plot_check.h"

namespace corvane {
namespace {

// The context's own references x and y (and r): the curve modes have no equation references, so
// these names meet nothing else, and no plotted text calls them (it would not have compiled).
bool DefineAll(EvalContext& context, std::initializer_list<std::pair<const char*, std::string>> texts) {
  for (const auto& [name, text] : texts) {
    std::optional<Reference> reference = MakeReference(text, "t");
    if (!reference) return false;
    context.defineReference(name, std::move(*reference));
  }
  return true;
}

}  // namespace

CurveSlope::CurveSlope(const Graph& graph, int curve) : variable_(ModeVariable(graph.options.graphMode)) {
  const GraphMode mode = graph.options.graphMode;
  PreparePlotContext(context_, mode, graph.options.angleUnit, graph.sharedVariables, &graph.references());
  const auto& texts = graph.equationTexts;
  switch (mode) {
    case GraphMode::Rectangular:
      compiled_ = expression_.compile(ReferenceName(curve) + "'(x)");
      break;
    case GraphMode::Parametric:
      compiled_ = DefineAll(context_, {{"x", texts[2 * curve]}, {"y", texts[2 * curve + 1]}}) &&
                  expression_.compile("y'(t)/x'(t)");
      break;
    case GraphMode::Polar:
      compiled_ = DefineAll(context_, {{"r", texts[curve]}, {"x", "r(t)*cos(t)"}, {"y", "r(t)*sin(t)"}}) &&
                  expression_.compile("y'(t)/x'(t)");
      break;
  }
}

double CurveSlope::at(double position) {
  context_.setVariable(variable_, position);
  if (!compiled_ || !expression_.evaluate()) return std::numeric_limits<double>::quiet_NaN();
  return expression_.result();
}

}  // namespace corvane
