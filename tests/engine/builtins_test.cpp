#include "engine/builtins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/expression.h"
#include "engine/value_class.h"

namespace corvane {
namespace {

using testing::Expected;
using testing::Fails;
using testing::Matches;
using testing::MinusInfinity;
using testing::NotANumber;
using testing::PlusInfinity;
using testing::Value;

constexpr double kPi = 3.141592653589793;
constexpr int kLibraryUlps = 4;  // C libraries may differ in the last bits of these functions

struct BuiltinCase {
  std::string text;
  Expected expected;
};

TEST(Builtins, GiveTheirValuesAndLeaveDomainsToTheLibrary) {
  const BuiltinCase cases[] = {
      {"abs(-2)", Value(2)},
      {"abs(3)", Value(3)},
      {"floor(-1.5)", Value(-2)},
      {"floor(2)", Value(2)},
      {"ceil(-1.5)", Value(-1)},
      {"ceil(2.1)", Value(3)},
      {"mod(7,3)", Value(1)},
      {"mod(-7,3)", Value(-1)},
      {"mod(7,-3)", Value(1)},
      {"mod(7.5,2)", Value(1.5)},
      {"mod(7,0)", NotANumber()},
      {"sqrt(4)", Value(2)},
      {"sqrt(2)", Value(1.4142135623730951)},
      {"sqrt(-1)", NotANumber()},
      {"log(1)", Value(0)},
      {"log(-1)", NotANumber()},
      {"log(0)", MinusInfinity()},
      {"exp(0)", Value(1)},
      {"exp(1)", Value(2.718281828459045)},
      {"exp(1000)", PlusInfinity()},
      {"exp(-1000)", Value(0)},
      {"sin(0)", Value(0)},
      {"sin(pi()/2)", Value(1)},
      {"cos(0)", Value(1)},
      {"cos(pi())", Value(-1)},
      {"tan(0)", Value(0)},
      {"tan(pi()/4)", Value(1)},
      {"arcsin(1)", Value(kPi / 2)},
      {"arcsin(2)", NotANumber()},
      {"arccos(1)", Value(0)},
      {"arccos(-2)", NotANumber()},
      {"arctan(1)", Value(kPi / 4)},
      {"arctan(1/0)", Value(kPi / 2)},
      {"arctan2(1,0)", Value(kPi / 2)},
      {"arctan2(0,-1)", Value(kPi)},
      {"arctan2(-1,-1)", Value(-3 * kPi / 4)},
      {"sinh(0)", Value(0)},
      {"sinh(1)", Value(1.1752011936438014)},
      {"cosh(0)", Value(1)},
      {"cosh(1000)", PlusInfinity()},
      {"tanh(0)", Value(0)},
      {"tanh(1000)", Value(1)},
      {"pi()", Value(kPi)},
      {"sin(1,2)", Value(std::sin(2.0))},
      {"sin(1,2)+10", Value(std::sin(2.0) + 10)},
      {"pi(5)", Value(kPi)},
      {"mod(1,7,3)", Value(1)},
      {"sin()", Fails()},
      {"mod(7)", Fails()},
      {"arctan2(1)", Fails()},
      {"abs()", Fails()},
      {"f(1)", Fails()},
      {"Sin(0)", Fails()},
      {"pi", Fails()},
  };
  for (const BuiltinCase& c : cases) {
    EvalContext context;
    registerBuiltins(context);
    Expression expression(context);
    const bool ok = expression.compile(c.text) && expression.evaluate();
    EXPECT_TRUE(Matches(c.expected, ok, expression.result(), kLibraryUlps)) << c.text;
  }
}

struct Arity {
  const char* name;
  int count;
};

const Arity kArities[] = {
    {"abs", 1},    {"floor", 1},  {"ceil", 1},   {"mod", 2},     {"sqrt", 1},   {"log", 1},
    {"exp", 1},    {"sin", 1},    {"cos", 1},    {"tan", 1},     {"arcsin", 1}, {"arccos", 1},
    {"arctan", 1}, {"arctan2", 2}, {"sinh", 1},  {"cosh", 1},    {"tanh", 1},   {"pi", 0},
};

TEST(Builtins, RefuseTooFewArgumentsAndLeaveTheStackAlone) {
  EvalContext context;
  registerBuiltins(context);
  for (const Arity& arity : kArities) {
    if (arity.count == 0) continue;
    const Symbol* symbol = context.findFunction(arity.name);
    ASSERT_NE(symbol, nullptr) << arity.name;
    std::vector<double> stack = {0.25, 0.5};
    double* top = stack.data() + (arity.count - 1);
    double out = -7;
    EXPECT_FALSE(symbol->function(&out, stack.data(), &top)) << arity.name;
    EXPECT_EQ(top, stack.data() + (arity.count - 1)) << arity.name;
    EXPECT_EQ(stack, (std::vector<double>{0.25, 0.5})) << arity.name;
  }
}

TEST(Builtins, TakeTheirArgumentsFromTheTopAndLeaveTheRest) {
  EvalContext context;
  registerBuiltins(context);
  for (const Arity& arity : kArities) {
    const Symbol* symbol = context.findFunction(arity.name);
    ASSERT_NE(symbol, nullptr) << arity.name;
    std::vector<double> stack = {9, 0.25, 0.5};
    double* top = stack.data() + stack.size();
    double out = 0;
    ASSERT_TRUE(symbol->function(&out, stack.data(), &top)) << arity.name;
    EXPECT_EQ(top, stack.data() + stack.size() - arity.count) << arity.name;
    EXPECT_EQ(stack[0], 9) << arity.name;

    // The same call with exactly its own arguments gives the same value.
    std::vector<double> exact(stack.end() - arity.count, stack.end());
    double* exactTop = exact.data() + exact.size();
    double exactOut = 0;
    ASSERT_TRUE(symbol->function(&exactOut, exact.data(), &exactTop)) << arity.name;
    EXPECT_EQ(exactTop, exact.data()) << arity.name;
    EXPECT_EQ(out, exactOut) << arity.name;
  }
}

TEST(Builtins, TheFirstArgumentIsTheDeepest) {
  EvalContext context;
  registerBuiltins(context);
  std::vector<double> stack = {7, 3};
  double* top = stack.data() + 2;
  double out = 0;
  ASSERT_TRUE(context.callFunction("mod", out, stack.data(), top));
  EXPECT_EQ(out, 1);
  EXPECT_EQ(top, stack.data());
}

TEST(RegisterBuiltins, AddsEighteenFunctionsOnceEach) {
  EvalContext context;
  registerBuiltins(context);
  std::vector<const Symbol*> first;
  for (const Arity& arity : kArities) {
    const Symbol* symbol = context.findFunction(arity.name);
    ASSERT_NE(symbol, nullptr) << arity.name;
    EXPECT_EQ(symbol->kind, SymbolKind::Function);
    EXPECT_EQ(symbol->name, arity.name);
    EXPECT_EQ(symbol->value, 0);
    EXPECT_EQ(context.findVariable(arity.name), nullptr);
    first.push_back(symbol);
  }
  registerBuiltins(context);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(context.findFunction(kArities[i].name), first[i]) << kArities[i].name;
  }
}

}  // namespace
}  // namespace corvane
