#include "graph/equation_function.h"

#include <algorithm>
#include <limits>

#include "engine/builtins.h"

namespace corvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

EquationFunction::EquationFunction() { registerBuiltins(context_); }

bool EquationFunction::compile(const std::string& text) { return expression_.compile(text); }

double EquationFunction::at(double x) {
  context_.setVariable("x", x);
  return expression_.evaluate() ? expression_.result() : kNaN;
}

void EquationFunction::at(std::span<const double> xs, std::span<double> ys) {
  if (!expression_.evaluateBatch("x", xs, ys)) std::fill(ys.begin(), ys.end(), kNaN);
}

}  // namespace corvane
