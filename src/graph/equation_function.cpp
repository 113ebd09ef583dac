/*
 * Evaluates an equation text at one point or many, giving NaN where evaluation fails. The
 * constructor prepares a private context; compile or compileDerivative then builds the expression
 * on it, and both forms of at feed the mode's variable through that context. One of the two
 * compile calls must therefore succeed before at gives useful values.
 */
#include "graph/equation_function.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/reference.h"
#include "graph/graph.h"
#include "graph/plot_check.h"

namespace corvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

EquationFunction::EquationFunction(GraphMode mode, AngleUnit unit, const SharedVariables* shared,
                                   const EquationReferences* references)
    : variable_(ModeVariable(mode)) {
  PreparePlotContext(context_, mode, unit, shared, references);
}

EquationFunction::EquationFunction(const Graph& graph)
    : EquationFunction(graph.options.graphMode, graph.options.angleUnit, graph.sharedVariables, &graph.references()) {}

bool EquationFunction::compile(const std::string& text) { return expression_.compile(text); }

bool EquationFunction::compileDerivative(const std::string& text, int order) {
  std::optional<Reference> reference = MakeReference(text, variable_);
  // Refused before the context or the expression is touched, so a bad text or order leaves the
  // previously compiled expression in place.
  if (!reference || order < 1 || order > 2) return false;
  // The text itself under a name of its own; a call of that name inside the text would call
  // itself, a cycle refused as any other.
  constexpr const char* kSelf = "f_";
  context_.defineReference(kSelf, std::move(*reference));
  // One prime per order: order 2 with the variable x compiles "f_''(x)".
  return expression_.compile(kSelf + std::string(order, '\'') + "(" + variable_ + ")");
}

double EquationFunction::at(double x) {
  context_.setVariable(variable_, x);
  return expression_.evaluate() ? expression_.result() : kNaN;
}

void EquationFunction::at(std::span<const double> xs, std::span<double> ys) {
  // A failed batch overwrites all of ys, so values from a partial run don't remain.
  if (!expression_.evaluateBatch(variable_, xs, ys)) std::fill(ys.begin(), ys.end(), kNaN);
}

}  // namespace corvane
