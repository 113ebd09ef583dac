/*
 * Holds the built-in functions to three references: a table of texts with expected results, a
 * second table that writes most of the functions out with the C library, and direct calls to the
 * registered routines. Texts run through the engine, where a call takes its arguments from the top
 * of a value stack and leaves any surplus below. A result outside a function's domain is a
 * successful NaN or infinity, while too few arguments or an unknown name makes the evaluation
 * fail. The later tests cover registration: the first call on a context settles its functions and
 * angle unit, functions are shared between contexts, and constants are not.
 */
#include "engine/builtins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/evaluation_checks.h"

namespace corvane {
namespace {

using testing::EvaluatesTo;
using testing::Expected;
using testing::Fails;
using testing::MinusInfinity;
using testing::NotANumber;
using testing::PlusInfinity;
using testing::Value;

// The double nearest to pi. Dividing it by 2 or 4 is exact, so expected values such as kPi / 4
// carry no rounding of their own.
constexpr double kPi = 3.141592653589793;
constexpr int kLibraryUlps = 4;  // C libraries may differ in the last bits of these functions

// One text and what it must give: a number, a NaN, an infinity of a given sign, or a failure to
// evaluate.
struct BuiltinCase {
  std::string text;
  Expected expected;
};

// NotANumber() and Fails() are different outcomes here: mod(7,0) evaluates and yields NaN, whereas
// mod(7) does not evaluate at all.
TEST(Builtins, GiveTheirValuesAndLeaveDomainsToTheLibrary) {
  // Some rows fix less obvious rules. Surplus arguments are ignored from the left: mod(1,7,3)
  // computes mod(7,3) = 1. round(0.49999999999999994) must be 0, although adding 0.5 and flooring
  // would give 1, because that sum rounds up to 1.0. fact(170) is about 7.26e306, and a further
  // factor of 171 exceeds the range of a double, so fact(171) is infinite. For if, any nonzero
  // condition picks the second argument, NaN counts as false, and a missing third argument stands
  // for NaN.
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
      {"Pi", Fails()},
      {"fact(0)", Value(1)},
      {"fact(1)", Value(1)},
      {"fact(5)", Value(120)},
      {"fact(20)", Value(2432902008176640000.0)},
      {"fact(22)", Value(1124000727777607680000.0)},
      {"fact(170)", Value(7.257415615307994e306)},
      {"fact(171)", PlusInfinity()},
      {"fact(-1)", NotANumber()},
      {"fact(2.5)", NotANumber()},
      {"fact(-0.5)", NotANumber()},
      {"fact(0/0)", NotANumber()},
      {"gamma(5)", Value(24)},
      {"gamma(0.5)", Value(std::sqrt(kPi))},
      {"round(2.5)", Value(3)},
      {"round(-2.5)", Value(-3)},
      {"round(0.49999999999999994)", Value(0)},
      {"trunc(-2.7)", Value(-2)},
      {"sign(-3)", Value(-1)},
      {"sign(0)", Value(0)},
      {"sign(-0)", Value(0)},
      {"sign(1e-300)", Value(1)},
      {"sign(0/0)", NotANumber()},
      {"sgn(-1/0)", Value(-1)},
      {"min(2,-3)", Value(-3)},
      {"max(2,-3)", Value(2)},
      {"min(0/0,1)", NotANumber()},
      {"max(1,0/0)", NotANumber()},
      {"hypot(3,4)", Value(5)},
      {"cbrt(-27)", Value(-3)},
      {"log10(1000)", Value(3)},
      {"log2(1024)", Value(10)},
      {"ln(1)", Value(0)},
      {"ln(0)", MinusInfinity()},
      {"sec(0)", Value(1)},
      {"csc(0)", PlusInfinity()},
      {"cot(pi/4)", Value(1)},
      {"arccosh(1)", Value(0)},
      {"arctanh(1)", PlusInfinity()},
      {"arcsinh(0)", Value(0)},
      {"if(1,2,3)", Value(2)},
      {"if(0,2,3)", Value(3)},
      {"if(-0.5,2,3)", Value(2)},
      {"if(0/0,2,3)", Value(3)},
      {"if(1/0,2,3)", Value(2)},
      {"if(1,2)", Value(2)},
      {"if(0,2)", NotANumber()},
      {"if(0/0,2)", NotANumber()},
      {"if(1,2,3,4)", Value(3)},  // the three nearest the top, as for every function
      {"if(1)", Fails()},
      {"if()", Fails()},
      {"if(1,0/0,3)", NotANumber()},
  };
  // The allowance is needed by rows such as tan(pi()/4), where the rounded argument can make the
  // library return a neighbour of 1 instead of 1 itself. A failing row does not stop the rows
  // after it.
  for (const BuiltinCase& c : cases) EXPECT_TRUE(EvaluatesTo(c.text, c.expected, kLibraryUlps));
}

// Each built-in with the arithmetic it stands for, written from its definition (the C library's
// function where there is one), in radians.
struct LibraryFunction {
  // The spelling used in expressions, which also serves as the key for findFunction in the
  // registration tests.
  const char* name;
  // Built from a plain function pointer, whose signature sets the arity. The tests read the arity
  // to decide whether to call nullary, unary or binary.
  Routine routine;
};

// NaN has to be returned first, since both comparisons are false for it and it would otherwise
// come out as 0. Both zeros give a plain 0.
double Sign(double x) { return std::isnan(x) ? x : x > 0 ? 1 : x < 0 ? -1 : 0; }
// fmin ignores a NaN when its other operand is a number, so fmin(NaN, 1) is 1. The check in front
// makes NaN win from either side, as the language requires.
double Smaller(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::fmin(a, b); }
// The same guard as in Smaller, because fmax drops a single NaN too.
double Larger(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::fmax(a, b); }

// The unary plus turns each captureless lambda into the function pointer that Routine takes. No
// entry has more than two arguments, and the comparison with the library relies on that by
// treating whatever is neither nullary nor unary as binary. Positions matter as well: the
// registration test expects sin at index 7, so new entries belong after it. The functions fact and
// if are absent and are looked up by name there.
const LibraryFunction kFunctions[] = {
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
    {"log10", +[](double x) { return std::log10(x); }},
    {"log2", +[](double x) { return std::log2(x); }},
    {"round", +[](double x) { return std::round(x); }},
    {"trunc", +[](double x) { return std::trunc(x); }},
    {"sign", Sign},
    {"min", Smaller},
    {"max", Larger},
    {"hypot", +[](double a, double b) { return std::hypot(a, b); }},
    {"cbrt", +[](double x) { return std::cbrt(x); }},
    {"sec", +[](double x) { return 1 / std::cos(x); }},
    {"csc", +[](double x) { return 1 / std::sin(x); }},
    {"cot", +[](double x) { return 1 / std::tan(x); }},
    {"arcsinh", +[](double x) { return std::asinh(x); }},
    {"arccosh", +[](double x) { return std::acosh(x); }},
    {"arctanh", +[](double x) { return std::atanh(x); }},
    {"gamma", +[](double x) { return std::tgamma(x); }},
    {"ln", +[](double x) { return std::log(x); }},
    {"asin", +[](double x) { return std::asin(x); }},
    {"acos", +[](double x) { return std::acos(x); }},
    {"atan", +[](double x) { return std::atan(x); }},
    {"atan2", +[](double a, double b) { return std::atan2(a, b); }},
    {"asinh", +[](double x) { return std::asinh(x); }},
    {"acosh", +[](double x) { return std::acosh(x); }},
    {"atanh", +[](double x) { return std::atanh(x); }},
    {"sgn", Sign},
};

// "name(0.25,0.5,...)" with count arguments.
std::string CallText(const std::string& name, int count) {
  std::string text = name;
  text += '(';
  for (int i = 0; i < count; ++i) {
    // The separator goes before every argument but the first, so a count of 0 leaves "name()" and
    // a count of 1 has no comma.
    if (i > 0) text += ',';
    // to_string writes six decimals, which hold multiples of 0.25 exactly: CallText("mod", 2) is
    // "mod(0.250000,0.500000)".
    text += std::to_string(0.25 * (i + 1));
  }
  text += ')';
  return text;
}

// The base supplies the context and the Evaluates check that the tests below use.
class BuiltinsInContext : public testing::ContextWithBuiltins {};

// Goes through the registered list itself, so a newly added built-in is covered without a change
// here.
TEST_F(BuiltinsInContext, RefuseTooFewArguments) {
  for (const Builtin& builtin : Builtins()) {
    // A routine with a default for its last argument takes a call without it.
    const int fewest = builtin.routine.arity - (builtin.routine.lastDefault ? 1 : 0);
    // Runs through each count that is too small. A nullary routine gets no round, a binary one
    // gets 0 and 1, and a ternary one with a default also gets 0 and 1, since two arguments are
    // enough for it.
    for (int count = 0; count < fewest; ++count) {
      const std::string name(builtin.name);
      EXPECT_TRUE(Evaluates(CallText(name, count), Fails()));
      // The trailing +1 pushes another value after the call. That value comes too late to serve as
      // the missing argument, and the addition must not turn the failure into a result.
      EXPECT_TRUE(Evaluates(CallText(name, count) + "+1", Fails()));
    }
  }
}

// Calls each function with empty parentheses after three values are already on the stack, so that
// only its arity decides how many it consumes.
TEST_F(BuiltinsInContext, TakeTheirArgumentsFromTheTopAndLeaveTheRest) {
  // (9,a,b,f()) followed by one "*" for each value left: every value below the call is used,
  // so the product shows which values the function took and which it left, in their order.
  ASSERT_TRUE(context.setVariable("a", 0.25));
  ASSERT_TRUE(context.setVariable("b", 0.5));
  for (const Builtin& builtin : Builtins()) {
    const Routine& routine = builtin.routine;
    // The call replaces its arguments with one result, which leaves 3 - arity older values and
    // needs as many multiplications. For mod the text is "(9,a,b,mod())*": it takes 0.25 and 0.5,
    // gives 0.25, and the one star makes 9 * 0.25 = 2.25.
    const std::string text = "(9,a,b," + std::string(builtin.name) + "())" + std::string(3 - routine.arity, '*');
    double expected = 0;
    // The parentheses repeat the order of the stars, which multiply the two topmost values first.
    // Another grouping could round differently.
    switch (routine.arity) {
      case 0: expected = 9 * (0.25 * (0.5 * routine.nullary())); break;
      case 1: expected = 9 * (0.25 * routine.unary(0.5)); break;
      case 2: expected = 9 * routine.binary(0.25, 0.5); break;
      // A ternary routine consumes all three values, so no star follows. With if, the condition 9
      // is nonzero and the result is 0.25.
      default: expected = routine.ternary(9, 0.25, 0.5); break;
    }
    // NaN equals nothing, itself included, so it needs its own expectation. It does occur here,
    // for example with arccosh(0.5).
    EXPECT_TRUE(Evaluates(text, std::isnan(expected) ? NotANumber() : Value(expected)));
  }
}

// Tries every pair of the 14 arguments on each function in kFunctions, 196 rounds apiece. For a
// unary function b merely repeats the round.
TEST_F(BuiltinsInContext, GiveTheLibrarysValueForEveryArgument) {
  // The two zeros are separate cases because functions can tell them apart: 1/sin(0) is plus
  // infinity and 1/sin(-0.0) is minus infinity. The very small and very large values reach
  // underflow and overflow.
  const double arguments[] = {0, -0.0, 0.5, -0.75, 1, -1, 3.5, -10, 1e-300, 1e300,
                              kPi, HUGE_VAL, -HUGE_VAL, std::nan("")};
  for (const LibraryFunction& function : kFunctions) {
    for (const double a : arguments) {
      for (const double b : arguments) {
        // Passing the arguments as variables hands over the exact double, including NaN, the
        // infinities and negative zero, without a trip through decimal text.
        ASSERT_TRUE(context.setVariable("a", a));
        ASSERT_TRUE(context.setVariable("b", b));
        const Routine& routine = function.routine;
        // Calls the reference routine directly, outside the engine, with the same values that the
        // text reads from a and b.
        const double value = routine.arity == 0 ? routine.nullary()
                             : routine.arity == 1 ? routine.unary(a)
                                                  : routine.binary(a, b);
        const std::string name = function.name;
        const std::string text = routine.arity == 0 ? CallText(name, 0)
                                 : routine.arity == 1 ? name + "(a)"
                                                      : name + "(a,b)";
        // Value is kept for finite results. NaN is sorted out first, then an infinity by its sign.
        const Expected expected = std::isnan(value) ? NotANumber()
                                  : std::isinf(value) ? (value > 0 ? PlusInfinity() : MinusInfinity())
                                                      : Value(value);
        // The text contains only the names a and b, so their values are added to the message to
        // identify the failing pair.
        EXPECT_TRUE(Evaluates(text, expected)) << " a=" << a << " b=" << b;
      }
    }
  }
}

// Both orders are tried because a swap would exchange the results: mod(7,3) is 1 and mod(3,7) is
// 3.
TEST_F(BuiltinsInContext, TheFirstArgumentIsTheDeepest) {
  ASSERT_TRUE(context.setVariable("a", 7));
  ASSERT_TRUE(context.setVariable("b", 3));
  EXPECT_TRUE(Evaluates("mod(a,b)", Value(1)));
  EXPECT_TRUE(Evaluates("mod(b,a)", Value(3)));
  EXPECT_TRUE(Evaluates("arctan2(a,b)", Value(std::atan2(7.0, 3.0))));
}

// Remembers the address of each symbol after the first registration and expects the same addresses
// after two more, the last of them in another unit.
TEST(RegisterBuiltins, AddsEveryFunctionAliasAndConstantOnce) {
  EvalContext context;
  registerBuiltins(context);
  // Filled in the order of kFunctions, so both can be indexed together further down.
  std::vector<const Symbol*> first;
  for (const LibraryFunction& function : kFunctions) {
    const Symbol* symbol = context.findFunction(function.name);
    ASSERT_NE(symbol, nullptr) << function.name;
    EXPECT_EQ(symbol->name, function.name);
    EXPECT_EQ(symbol->value, 0);
    EXPECT_EQ(symbol->routine.arity, function.routine.arity) << function.name;
    first.push_back(symbol);
  }
  // These two have no entry in kFunctions and so are checked apart from the loop.
  ASSERT_NE(context.findFunction("fact"), nullptr);
  ASSERT_NE(context.findFunction("if"), nullptr);
  // Accepted although a function pi exists, because registration has already created the variable
  // pi and an existing variable can be replaced.
  ASSERT_TRUE(context.setVariable("pi", 3));
  registerBuiltins(context);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(context.findFunction(kFunctions[i].name), first[i]) << kFunctions[i].name;
  }
  EXPECT_EQ(context.findVariable("pi")->value, 3);  // a second call undoes no assignment
  registerBuiltins(context, AngleUnit::Degrees);
  // Index 7 is sin in kFunctions. Its address would change if the request for degrees had replaced
  // the radian function.
  EXPECT_EQ(context.findFunction("sin"), first[7]) << "the unit first chosen stays";
}

// Equal addresses prove sharing, since two separately created symbols could not have the same one.
TEST(RegisterBuiltins, ContextsOfOneUnitShareTheirFunctionsAndNotTheirConstants) {
  EvalContext a, b, inDegrees;
  registerBuiltins(a);
  registerBuiltins(b);
  registerBuiltins(inDegrees, AngleUnit::Degrees);
  EXPECT_EQ(a.findFunction("sin"), b.findFunction("sin"));
  // The unit is part of the routine itself: sin in degrees is another function, not the same one
  // with a setting beside it.
  EXPECT_NE(a.findFunction("sin")->routine.unary, inDegrees.findFunction("sin")->routine.unary);
  EXPECT_EQ(a.findFunction("sinh"), b.findFunction("sinh"));
  ASSERT_TRUE(a.setVariable("e", 2));
  // The assignment to e in one context must not reach the other, even though both use the same
  // function symbols.
  EXPECT_EQ(b.findVariable("e")->value, std::exp(1.0));
}

// Compares names by position, so inserting a built-in among the first eighteen or reordering them
// fails here, while appending does not.
TEST(RegisterBuiltins, TheOriginalEighteenComeFirstInTheirOrder) {
  const std::vector<std::string> original = {"abs",    "floor",  "ceil",    "mod",  "sqrt", "log",
                                             "exp",    "sin",    "cos",     "tan",  "arcsin", "arccos",
                                             "arctan", "arctan2", "sinh",   "cosh", "tanh", "pi"};
  std::vector<std::string> names;
  for (const Builtin& builtin : Builtins()) names.emplace_back(builtin.name);
  // Cuts the list to the length of the expected one. A list that was too short would be padded
  // with empty names and still differ.
  names.resize(original.size());
  EXPECT_EQ(names, original);
}

// Registers in degrees because the angle functions then have routines of their own, and an alias
// bound to the radian one would be noticed.
TEST(RegisterBuiltins, EveryAliasNamesAFunctionAndCallsItsRoutine) {
  EvalContext context;
  registerBuiltins(context, AngleUnit::Degrees);
  for (const BuiltinAlias& alias : BuiltinAliases()) {
    const Symbol* spelled = context.findFunction(alias.alias);
    const Symbol* named = context.findFunction(alias.name);
    ASSERT_NE(spelled, nullptr) << alias.alias;
    ASSERT_NE(named, nullptr) << alias.name;
    // Comparing the unary and the binary pointer covers aliases of one and of two arguments.
    EXPECT_EQ(spelled->routine.unary, named->routine.unary) << alias.alias;
    EXPECT_EQ(spelled->routine.binary, named->routine.binary) << alias.alias;
  }
}

TEST(Constants, PiAndEAreVariablesOfEveryContextBesidePi) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  // Reuses one expression for all the texts. The assignments live in the context, so the order of
  // the checks below matters: e*3 is 6 only because e=2 ran before it.
  const auto value = [&](const std::string& text) {
    EXPECT_TRUE(expression.compile(text) && expression.evaluate()) << text;
    return expression.result();
  };
  EXPECT_EQ(value("pi"), kPi);
  // An exact comparison: the variable and the function must hold the same double.
  EXPECT_EQ(value("pi"), value("pi()"));
  EXPECT_EQ(value("e"), std::exp(1.0));
  EXPECT_EQ(value("e=2"), 2);  // a console line e=2 means what it meant before
  EXPECT_EQ(value("e*3"), 6);
  EXPECT_EQ(value("pi=3"), 3);
  EXPECT_EQ(value("pi*2"), 6);
  EXPECT_EQ(value("pi()"), kPi);  // the function stays
  EvalContext fresh;
  registerBuiltins(fresh);
  EXPECT_EQ(fresh.findVariable("e")->value, std::exp(1.0));  // the assignment stayed in its context
}

}  // namespace
}  // namespace corvane
