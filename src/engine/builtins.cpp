#include "engine/builtins.h"

#include <cmath>

namespace corvane {
namespace {

struct Builtin {
  const char* name;
  Routine routine;  // its arity is the number of values the function takes
};

// The order in which the functions are added to a context. Each takes the values nearest the top
// of the stack, the first argument deepest.
const Builtin kBuiltins[] = {
    {"abs", +[](double x) { return std::fabs(x); }},
    {"floor", +[](double x) { return std::floor(x); }},
    {"ceil", +[](double x) { return std::ceil(x); }},
    {"mod", +[](double a, double b) { return std::fmod(a, b); }},
    {"sqrt", +[](double x) { return std::sqrt(x); }},
    {"log", +[](double x) { return std::log(x); }},
    {"exp", +[](double x) { return std::exp(x); }},
    {"sin", +[](double x) { return std::sin(x); }},
    {"cos", +[](double x) { return std::cos(x); }},
    {"tan", +[](double x) { return std::tan(x); }},
    {"arcsin", +[](double x) { return std::asin(x); }},
    {"arccos", +[](double x) { return std::acos(x); }},
    {"arctan", +[](double x) { return std::atan(x); }},
    {"arctan2", +[](double a, double b) { return std::atan2(a, b); }},
    {"sinh", +[](double x) { return std::sinh(x); }},
    {"cosh", +[](double x) { return std::cosh(x); }},
    {"tanh", +[](double x) { return std::tanh(x); }},
    {"pi", +[] { return 3.141592653589793; }},
};

}  // namespace

void registerBuiltins(EvalContext& context) {
  for (const Builtin& builtin : kBuiltins) context.registerFunction(builtin.name, builtin.routine);
}

}  // namespace corvane
