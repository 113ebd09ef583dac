// The evaluation set written in C++, in a file of its own so that the benchmarks can only call
// them through a pointer. Each computes what the expression computes, operation for operation:
// a square is x*x, and a negation is a product with -1.
#include <cmath>

#include "workloads.h"

namespace corvane::bench {

double CompiledPolynomial(double x) { return x * x + 3 * x + 1; }
double CompiledTrigonometry(double x) { return std::sin(x) * std::cos(x / 2) + x; }
double CompiledBell(double x) { return std::sqrt(std::fabs(x)) * std::exp(x * x * -1 / 10); }
double CompiledSteps(double x) { return std::fmod(std::floor(x * 10), 3) - 1; }
double CompiledRational(double x) {
  const double q = (((x + 1) * (x - 1) + 2) * (x + 3) - 4) / (x * x + 1);
  return q * q;
}
double CompiledAngles(double x) { return std::atan2(std::sin(x), std::cos(x)) + std::tanh(x); }

}  // namespace corvane::bench
