#include "engine/builtins.h"

#include <cmath>
#include <limits>

#include "engine/degrees.h"

namespace corvane {
namespace {

constexpr double kPi = 3.141592653589793;  // the double nearest pi
constexpr double kE = 2.718281828459045;   // the double nearest e, exp(1)
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// n! for whole n from 0 on, as the product of 1 to n in order: exact up to 22!, and the same
// bits on every C library (their gamma functions differ in the last bits); infinite above 170!.
double Factorial(double n) {
  if (!(n >= 0) || n != std::floor(n)) return kNaN;
  if (n > 170) return HUGE_VAL;
  double product = 1;
  for (int factor = 2; factor <= static_cast<int>(n); ++factor) product *= factor;
  return product;
}

double Sign(double x) {
  if (x > 0) return 1;
  if (x < 0) return -1;
  return x == 0 ? 0 : x;  // NaN stays NaN; both zeros give 0
}

// A NaN argument gives NaN, so a curve restricted by if stays undefined where it was.
double Smaller(double a, double b) { return std::isnan(a) || std::isnan(b) ? kNaN : (b < a ? b : a); }
double Larger(double a, double b) { return std::isnan(a) || std::isnan(b) ? kNaN : (b > a ? b : a); }

// Neither 0 nor NaN.
bool Holds(double condition) { return condition != 0 && !std::isnan(condition); }
double IfThenElse(double condition, double then, double otherwise) { return Holds(condition) ? then : otherwise; }

const Builtin kBuiltins[] = {
    {"abs", +[](double x) { return std::fabs(x); }, {}},
    {"floor", +[](double x) { return std::floor(x); }, {}},
    {"ceil", +[](double x) { return std::ceil(x); }, {}},
    {"mod", +[](double a, double b) { return std::fmod(a, b); }, {}},
    {"sqrt", +[](double x) { return std::sqrt(x); }, {}},
    {"log", +[](double x) { return std::log(x); }, {}},
    {"exp", +[](double x) { return std::exp(x); }, {}},
    {"sin", +[](double x) { return std::sin(x); }, SinDegrees},
    {"cos", +[](double x) { return std::cos(x); }, CosDegrees},
    {"tan", +[](double x) { return std::tan(x); }, TanDegrees},
    {"arcsin", +[](double x) { return std::asin(x); }, +[](double x) { return std::asin(x) * kDegreesPerRadian; }},
    {"arccos", +[](double x) { return std::acos(x); }, +[](double x) { return std::acos(x) * kDegreesPerRadian; }},
    {"arctan", +[](double x) { return std::atan(x); }, +[](double x) { return std::atan(x) * kDegreesPerRadian; }},
    {"arctan2", +[](double a, double b) { return std::atan2(a, b); },
     +[](double a, double b) { return std::atan2(a, b) * kDegreesPerRadian; }},
    {"sinh", +[](double x) { return std::sinh(x); }, {}},
    {"cosh", +[](double x) { return std::cosh(x); }, {}},
    {"tanh", +[](double x) { return std::tanh(x); }, {}},
    {"pi", +[] { return kPi; }, {}},
    {"log10", +[](double x) { return std::log10(x); }, {}},
    {"log2", +[](double x) { return std::log2(x); }, {}},
    {"round", +[](double x) { return std::round(x); }, {}},  // halves away from zero
    {"trunc", +[](double x) { return std::trunc(x); }, {}},
    {"sign", Sign, {}},
    {"min", Smaller, {}},
    {"max", Larger, {}},
    {"hypot", +[](double a, double b) { return std::hypot(a, b); }, {}},
    {"cbrt", +[](double x) { return std::cbrt(x); }, {}},
    {"sec", +[](double x) { return 1 / std::cos(x); }, +[](double x) { return 1 / CosDegrees(x); }},
    {"csc", +[](double x) { return 1 / std::sin(x); }, +[](double x) { return 1 / SinDegrees(x); }},
    {"cot", +[](double x) { return 1 / std::tan(x); }, +[](double x) { return 1 / TanDegrees(x); }},
    {"arcsinh", +[](double x) { return std::asinh(x); }, {}},
    {"arccosh", +[](double x) { return std::acosh(x); }, {}},
    {"arctanh", +[](double x) { return std::atanh(x); }, {}},
    {"gamma", +[](double x) { return std::tgamma(x); }, {}},
    {"fact", Factorial, {}},
    // if(c, a) is if(c, a, NaN): undefined where c does not hold.
    {"if", Routine(IfThenElse, kNaN), {}},
};

const BuiltinAlias kAliases[] = {
    {"ln", "log"},        {"asin", "arcsin"},   {"acos", "arccos"},   {"atan", "arctan"},
    {"atan2", "arctan2"}, {"asinh", "arcsinh"}, {"acosh", "arccosh"}, {"atanh", "arctanh"},
    {"sgn", "sign"},
};

const BuiltinConstant kConstants[] = {{"pi", kPi}, {"e", kE}};

}  // namespace

const Builtin* FindBuiltin(std::string_view name) {
  for (const Builtin& builtin : kBuiltins) {
    if (builtin.name == name) return &builtin;
  }
  return nullptr;
}

std::span<const Builtin> Builtins() { return kBuiltins; }
std::span<const BuiltinAlias> BuiltinAliases() { return kAliases; }
std::span<const BuiltinConstant> BuiltinConstants() { return kConstants; }

const Routine& RoutineIn(const Builtin& builtin, AngleUnit unit) {
  return unit == AngleUnit::Degrees && builtin.degrees.present() ? builtin.degrees : builtin.routine;
}

namespace {

EvalContext::SharedFunctions FunctionsIn(AngleUnit unit) {
  EvalContext::SharedFunctions functions;
  for (const Builtin& builtin : kBuiltins) functions.add(builtin.name, RoutineIn(builtin, unit));
  for (const BuiltinAlias& alias : kAliases) functions.add(alias.alias, RoutineIn(*FindBuiltin(alias.name), unit));
  return functions;
}

}  // namespace

void registerBuiltins(EvalContext& context, AngleUnit unit) {
  // Every plot and check fills contexts: one table per unit serves them all.
  static const EvalContext::SharedFunctions inRadians = FunctionsIn(AngleUnit::Radians);
  static const EvalContext::SharedFunctions inDegrees = FunctionsIn(AngleUnit::Degrees);
  context.shareFunctions(unit == AngleUnit::Degrees ? inDegrees : inRadians);
  for (const BuiltinConstant& constant : kConstants) context.defineVariable(constant.name, constant.value);
}

}  // namespace corvane
