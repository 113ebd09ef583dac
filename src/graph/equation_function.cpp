#include "graph/equation_function.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/builtins.h"

namespace corvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

EquationFunction::EquationFunction(std::string variable) : variable_(std::move(variable)) {
  registerBuiltins(context_);
}

bool EquationFunction::compile(const std::string& text) { return expression_.compile(text); }

double EquationFunction::at(double x) {
  context_.setVariable(variable_, x);
  return expression_.evaluate() ? expression_.result() : kNaN;
}

void EquationFunction::at(std::span<const double> xs, std::span<double> ys) {
  if (!expression_.evaluateBatch(variable_, xs, ys)) std::fill(ys.begin(), ys.end(), kNaN);
}

}  // namespace corvane
