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
  RoutineShape shape;
};

template <Unary apply>
constexpr Builtin ofOne(const char* name) {
  return {name, unary<apply>, {1, apply, nullptr}};
}

template <Binary apply>
constexpr Builtin ofTwo(const char* name) {
  return {name, binary<apply>, {2, nullptr, apply}};
}

// The order in which the functions are added to a context.
const Builtin kBuiltins[] = {
    ofOne<[](double x) { return std::fabs(x); }>("abs"),
    ofOne<[](double x) { return std::floor(x); }>("floor"),
    ofOne<[](double x) { return std::ceil(x); }>("ceil"),
    ofTwo<[](double a, double b) { return std::fmod(a, b); }>("mod"),
    ofOne<[](double x) { return std::sqrt(x); }>("sqrt"),
    ofOne<[](double x) { return std::log(x); }>("log"),
    ofOne<[](double x) { return std::exp(x); }>("exp"),
    ofOne<[](double x) { return std::sin(x); }>("sin"),
    ofOne<[](double x) { return std::cos(x); }>("cos"),
    ofOne<[](double x) { return std::tan(x); }>("tan"),
    ofOne<[](double x) { return std::asin(x); }>("arcsin"),
    ofOne<[](double x) { return std::acos(x); }>("arccos"),
    ofOne<[](double x) { return std::atan(x); }>("arctan"),
    ofTwo<[](double a, double b) { return std::atan2(a, b); }>("arctan2"),
    ofOne<[](double x) { return std::sinh(x); }>("sinh"),
    ofOne<[](double x) { return std::cosh(x); }>("cosh"),
    ofOne<[](double x) { return std::tanh(x); }>("tanh"),
    {"pi", pi, {0, nullptr, nullptr}},
};

}  // namespace

std::optional<RoutineShape> builtinShape(BuiltinFunction routine) {
  for (const Builtin& builtin : kBuiltins) {
    if (builtin.function == routine) return builtin.shape;
  }
  return std::nullopt;
}

void registerBuiltins(EvalContext& context) {
  for (const Builtin& builtin : kBuiltins) context.registerFunction(builtin.name, builtin.function);
}

}  // namespace corvane
