#pragma once
// The expressions and curves the benchmarks run.
#include <array>
#include <string>

#include "graph/graph_options.h"

namespace corvane::bench {

// The functions of the evaluation set compiled as C++ (compiled_functions.cpp).
double CompiledPolynomial(double x);
double CompiledTrigonometry(double x);
double CompiledBell(double x);
double CompiledSteps(double x);
double CompiledRational(double x);
double CompiledAngles(double x);

struct PeerExpression {
  const char* ours;
  // The same function in muparser's syntax. No power in the set is chained, so muparser's
  // right-associative "^" means the same; its atan2 is our arctan2; mod and floor are defined
  // through DefineFun with the C library's fmod and floor.
  const char* muparser;
  // The same function in C++, with the same operations in the same order.
  double (*compiled)(double);
};

inline constexpr std::array<PeerExpression, 6> kEvaluationSet{{
    {"x^2+3*x+1", "x^2+3*x+1", CompiledPolynomial},
    {"sin(x)*cos(x/2)+x", "sin(x)*cos(x/2)+x", CompiledTrigonometry},
    {"sqrt(abs(x))*exp(-x^2/10)", "sqrt(abs(x))*exp(-x^2/10)", CompiledBell},
    {"mod(floor(x*10),3)-1", "mod(floor(x*10),3)-1", CompiledSteps},
    {"((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))^2", "((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))^2", CompiledRational},
    {"arctan2(sin(x),cos(x))+tanh(x)", "atan2(sin(x),cos(x))+tanh(x)", CompiledAngles},
}};

// The evaluation set plus a function with poles (long vertical walks) and a cubic.
inline const std::array<std::string, kEquationSlots> kRectangularEquations{
    kEvaluationSet[0].ours, kEvaluationSet[1].ours, kEvaluationSet[2].ours, kEvaluationSet[3].ours,
    kEvaluationSet[4].ours, kEvaluationSet[5].ours, "tan(x)", "x^3/50-x"};

inline const std::array<std::string, kEquationSlots> kPolarCurves{
    "1", "t", "2*sin(3*t)", "5*cos(2*t)", "exp(sin(t))-2*cos(4*t)", "t/2", "3*cos(5*t)",
    "1+2*cos(t)"};

// Slots 2i and 2i+1 form pair i. Every pair changes so fast that each piece is halved to the
// full depth.
inline const std::array<std::string, kEquationSlots> kWildPairs{
    "10*sin(1000*t)", "10*cos(999*t)", "9*cos(997*t)",   "9*sin(1001*t)",
    "8*sin(1003*t)",  "8*cos(1002*t)", "7*cos(1005*t)", "7*sin(998*t)"};

// The same, a hundred times wider than the view: most of every piece lies left or right of the
// canvas.
inline const std::array<std::string, kEquationSlots> kFarWildPairs{
    "1000*sin(1000*t)", "10*cos(999*t)", "900*cos(997*t)",   "9*sin(1001*t)",
    "800*sin(1003*t)",  "8*cos(1002*t)", "700*cos(1005*t)", "7*sin(998*t)"};

// Evaluations per expression and curve when every piece is halved to the full depth.
inline constexpr int kFullDepthEvaluations = 3073;

}  // namespace corvane::bench
