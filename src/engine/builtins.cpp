#include "engine/builtins.h"

#include <cmath>

namespace corvane {
namespace {

using Unary = double (*)(double);
using Binary = double (*)(double, double);

constexpr double kPi = 3.141592653589793;

// Every built-in refuses, leaving the stack alone, when fewer values than it needs are there;
// otherwise it takes the values nearest the top and leaves any others below its result.
bool enough(const double* base, const double* top, int arity) { return top - base >= arity; }

template <Unary apply>
bool unary(double* out, double* base, double** top) {
  if (!enough(base, *top, 1)) return false;
  *top -= 1;
  *out = apply((*top)[0]);
  return true;
}

template <Binary apply>
bool binary(double* out, double* base, double** top) {
  if (!enough(base, *top, 2)) return false;
  *top -= 2;
  *out = apply((*top)[0], (*top)[1]);
  return true;
}

bool pi(double* out, double*, double**) {
  *out = kPi;
  return true;
}

struct Builtin {
  const char* name;
  BuiltinFunction function;
};

// The order in which the functions are added to a context.
const Builtin kBuiltins[] = {
    {"abs", unary<[](double x) { return std::fabs(x); }>},
    {"floor", unary<[](double x) { return std::floor(x); }>},
    {"ceil", unary<[](double x) { return std::ceil(x); }>},
    {"mod", binary<[](double a, double b) { return std::fmod(a, b); }>},
    {"sqrt", unary<[](double x) { return std::sqrt(x); }>},
    {"log", unary<[](double x) { return std::log(x); }>},
    {"exp", unary<[](double x) { return std::exp(x); }>},
    {"sin", unary<[](double x) { return std::sin(x); }>},
    {"cos", unary<[](double x) { return std::cos(x); }>},
    {"tan", unary<[](double x) { return std::tan(x); }>},
    {"arcsin", unary<[](double x) { return std::asin(x); }>},
    {"arccos", unary<[](double x) { return std::acos(x); }>},
    {"arctan", unary<[](double x) { return std::atan(x); }>},
    {"arctan2", binary<[](double a, double b) { return std::atan2(a, b); }>},
    {"sinh", unary<[](double x) { return std::sinh(x); }>},
    {"cosh", unary<[](double x) { return std::cosh(x); }>},
    {"tanh", unary<[](double x) { return std::tanh(x); }>},
    {"pi", pi},
};

}  // namespace

void registerBuiltins(EvalContext& context) {
  for (const Builtin& builtin : kBuiltins) context.registerFunction(builtin.name, builtin.function);
}

}  // namespace corvane
