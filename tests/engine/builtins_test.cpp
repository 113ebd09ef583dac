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

// Each built-in with the C library's arithmetic it stands for.
struct Builtin {
  const char* name;
  Routine routine;
};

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
    {"pi", +[] { return kPi; }},
};

// "name(0.25,0.5,...)" with count arguments.
std::string CallText(const char* name, int count) {
  std::string text = name;
  text += '(';
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(0.25 * (i + 1));
  }
  text += ')';
  return text;
}

class BuiltinsInContext : public ::testing::Test {
 protected:
  BuiltinsInContext() { registerBuiltins(context); }

  ::testing::AssertionResult Evaluates(const std::string& text, const Expected& expected) {
    Expression expression(context);
    const bool ok = expression.compile(text) && expression.evaluate();
    return Matches(expected, ok, expression.result()) << " for " << text;
  }

  EvalContext context;
};

TEST_F(BuiltinsInContext, RefuseTooFewArguments) {
  for (const Builtin& builtin : kBuiltins) {
    for (int count = 0; count < builtin.routine.arity; ++count) {
      EXPECT_TRUE(Evaluates(CallText(builtin.name, count), Fails()));
      EXPECT_TRUE(Evaluates(CallText(builtin.name, count) + "+1", Fails()));
    }
  }
}

TEST_F(BuiltinsInContext, TakeTheirArgumentsFromTheTopAndLeaveTheRest) {
  // 9 a b f(...) followed by one "*" for each value left: every value below the call is used,
  // so the product shows which values the function took and which it left, in their order.
  ASSERT_TRUE(context.setVariable("a", 0.25));
  ASSERT_TRUE(context.setVariable("b", 0.5));
  for (const Builtin& builtin : kBuiltins) {
    const Routine& routine = builtin.routine;
    const std::string text = std::string("9 a b ") + builtin.name + "()" + std::string(3 - routine.arity, '*');
    double expected = 0;
    switch (routine.arity) {
      case 0: expected = 9 * (0.25 * (0.5 * routine.nullary())); break;
      case 1: expected = 9 * (0.25 * routine.unary(0.5)); break;
      default: expected = 9 * routine.binary(0.25, 0.5); break;
    }
    EXPECT_TRUE(Evaluates(text, Value(expected)));
  }
}

TEST_F(BuiltinsInContext, GiveTheLibrarysValueForEveryArgument) {
  const double arguments[] = {0, -0.0, 0.5, -0.75, 1, -1, 3.5, -10, 1e-300, 1e300,
                              kPi, HUGE_VAL, -HUGE_VAL, std::nan("")};
  for (const Builtin& builtin : kBuiltins) {
    for (const double a : arguments) {
      for (const double b : arguments) {
        ASSERT_TRUE(context.setVariable("a", a));
        ASSERT_TRUE(context.setVariable("b", b));
        const Routine& routine = builtin.routine;
        const double value = routine.arity == 0 ? routine.nullary()
                             : routine.arity == 1 ? routine.unary(a)
                                                  : routine.binary(a, b);
        const std::string text = routine.arity == 0 ? CallText(builtin.name, 0)
                                 : routine.arity == 1 ? std::string(builtin.name) + "(a)"
                                                      : std::string(builtin.name) + "(a,b)";
        const Expected expected = std::isnan(value) ? NotANumber()
                                  : std::isinf(value) ? (value > 0 ? PlusInfinity() : MinusInfinity())
                                                      : Value(value);
        EXPECT_TRUE(Evaluates(text, expected)) << " a=" << a << " b=" << b;
      }
    }
  }
}

TEST_F(BuiltinsInContext, TheFirstArgumentIsTheDeepest) {
  ASSERT_TRUE(context.setVariable("a", 7));
  ASSERT_TRUE(context.setVariable("b", 3));
  EXPECT_TRUE(Evaluates("mod(a,b)", Value(1)));
  EXPECT_TRUE(Evaluates("mod(b,a)", Value(3)));
  EXPECT_TRUE(Evaluates("arctan2(a,b)", Value(std::atan2(7.0, 3.0))));
}

TEST(RegisterBuiltins, AddsEighteenFunctionsOnceEach) {
  EvalContext context;
  registerBuiltins(context);
  std::vector<const Symbol*> first;
  for (const Builtin& builtin : kBuiltins) {
    const Symbol* symbol = context.findFunction(builtin.name);
    ASSERT_NE(symbol, nullptr) << builtin.name;
    EXPECT_EQ(symbol->name, builtin.name);
    EXPECT_EQ(symbol->value, 0);
    EXPECT_EQ(symbol->routine.arity, builtin.routine.arity) << builtin.name;
    EXPECT_EQ(context.findVariable(builtin.name), nullptr);
    first.push_back(symbol);
  }
  registerBuiltins(context);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(context.findFunction(kBuiltins[i].name), first[i]) << kBuiltins[i].name;
  }
}

}  // namespace
}  // namespace corvane
