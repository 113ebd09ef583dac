// The integrator on arbitrary equations and ends: it ends within kMaxIntegralEvaluations
// evaluations, a converged value and its error estimate are finite, equal ends give 0, and the
// ends the other way round give the negated value within both estimates.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "graph/equation_function.h"
#include "graph/integral.h"

namespace {

// Chosen to strain the width arithmetic as well as the integrand: from -1e300 to the largest
// double, to - from overflows to infinity, while 0 to 5e-324 spans a single subnormal step.
constexpr std::array<double, 14> kEnds{-10, 10, 0, 1, -1, 3.141592653589793, 1e-300, -1e-300, 5e-324,
                                       1e300, -1e300, std::numeric_limits<double>::max(), 1e15, 0.5};

// Poles, jumps, fast oscillation and overflow; x^-0.999 is barely integrable at 0, its integral
// from 0 to 1 being 1/0.001 = 1000.
const std::array<const char*, 18> kEquations{
    "sin(x)", "1/x", "sqrt(x)", "log(x)", "exp(-x^2)", "sin(100*x)", "floor(x)", "tan(x)", "x^2",
    "sin(1/x)", "1/sqrt(abs(x))", "10^300*x", "abs(x-0.3)", "0", "mod(x,1)", "x^-0.999", "if(x<0,1,-1)",
    "exp(x)"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string text = ConsumeText(input, kEquations, 48);
  // Declarators are evaluated left to right, so from takes its bytes before to and an input
  // replays the same way.
  const double from = ConsumeDouble(input, kEnds), to = ConsumeDouble(input, kEnds);
  corvane::EquationFunction f(corvane::GraphMode::Rectangular, corvane::AngleUnit::Radians, nullptr);
  if (!f.compile(text)) return 0;
  // Holds f by reference, so f has to outlive both Integrate calls.
  const corvane::BatchFunction integrand = [&f](std::span<const double> xs, std::span<double> ys) { f.at(xs, ys); };

  const corvane::Integral forward = corvane::Integrate(integrand, from, to);
  FUZZ_CHECK(forward.evaluations <= corvane::kMaxIntegralEvaluations, "%zu evaluations", forward.evaluations);
  if (forward.converged) {
    FUZZ_CHECK(std::isfinite(forward.value) && std::isfinite(forward.error) && forward.error >= 0,
               "value %.17g, error %.17g", forward.value, forward.error);
    // Compared by value: 0 and -0.0 count as equal ends, a NaN equals nothing and skips this.
    if (from == to) FUZZ_CHECK(forward.value == 0 && forward.evaluations == 0, "equal ends give %.17g", forward.value);
  }
  const corvane::Integral backward = corvane::Integrate(integrand, to, from);
  FUZZ_CHECK(backward.converged == forward.converged, "one direction converges, the other not");
  if (forward.converged) {
    // Opposite values cancel: 2 and -2 give 0, and errors of 1e-9 each allow 2e-9. A NaN from the
    // backward run fails the comparison.
    const double apart = std::fabs(forward.value + backward.value);
    FUZZ_CHECK(apart <= forward.error + backward.error, "%.17g and %.17g are not each other's negation within %.17g",
               forward.value, backward.value, forward.error + backward.error);
  }
  return 0;
}
