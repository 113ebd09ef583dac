// The language as people type it: products without "*", signed exponents, scientific notation,
// the constants, comparisons and their chains, if, and angles in degrees. Each text is evaluated
// once and in a batch over x, which must agree bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "engine/token_descriptions.h"
#include "engine/value_class.h"

namespace corvane {
namespace {

using testing::Describe;
using testing::Expected;
using testing::Fails;
using testing::Matches;
using testing::NotANumber;
using testing::PlusInfinity;
using testing::Value;

constexpr double kPi = 3.141592653589793;
// Like kPi, this literal reads back as the double nearest to the constant, so products such as 2e
// can be expected exactly.
constexpr double kE = 2.718281828459045;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Texts that do not use x carry a 0 there, but the value still matters to the helper, which builds
// the batch around it.
struct LanguageCase {
  std::string text;
  double x;
  Expected expected;
};

// Comparing bytes tells 0 from -0, which == would not. Two NaNs count as the same whatever their
// payload.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// The text at x, alone and as the third value of a batch (x - 1, x + 1 around it), in a context
// with the built-ins in unit and a = 4.
::testing::AssertionResult EvaluatesTo(const LanguageCase& c, AngleUnit unit = AngleUnit::Radians) {
  // The two runs have separate contexts, so an assignment such as "a=2x" made by the single run
  // cannot change what the batch reads. The batch context is not given an x; the values come in
  // through evaluateBatch alone.
  EvalContext single, batch;
  for (EvalContext* context : {&single, &batch}) {
    registerBuiltins(*context, unit);
    context->setVariable("a", 4);
  }
  Expression one(single), many(batch);
  single.setVariable("x", c.x);
  // A text that does not compile is not evaluated, yet its result is still read and handed to
  // Matches together with the failure.
  const bool ok = one.compile(c.text) && one.evaluate();
  ::testing::AssertionResult matches = Matches(c.expected, ok, one.result());
  if (!matches) return matches << " for " << c.text << " at x = " << c.x;
  // The single run has already matched its expectation by now, so a text that does not compile has
  // nothing left to compare.
  if (!many.compile(c.text)) return ::testing::AssertionSuccess();
  // For x = 3 the batch is 2, 4, 3, 5. The value under test sits at index 2, among neighbours that
  // may take another branch or leave a domain, so a mix-up between the lanes would show.
  const std::vector<double> xs = {c.x - 1, c.x + 1, c.x, c.x + 2};
  std::vector<double> results(xs.size());
  const bool batchOk = many.evaluateBatch("x", xs, results);
  // Both runs must agree on success or failure, and their values are compared only when they
  // succeeded.
  if (batchOk != ok || (ok && !SameBits(results[2], one.result()))) {
    return ::testing::AssertionFailure() << c.text << " at x = " << c.x << ": alone (" << ok << ", "
                                         << one.result() << "), in a batch (" << batchOk << ", " << results[2] << ")";
  }
  return ::testing::AssertionSuccess();
}

// A missing "*" is supplied before a name or an opening parenthesis, but not before a number, so
// "(x)2" is 2 while "2(x+1)" is a product. The supplied operator ranks like a written one: 2^3x at
// x = 3 is 8*3 = 24. The "a" in "a x" is the 4 that the helper sets.
TEST(Language, MultipliesAdjacentFactors) {
  const LanguageCase cases[] = {
      {"2x", 3, Value(6)},
      {"2 x", 3, Value(6)},
      {"2pi", 0, Value(2 * kPi)},
      {"2pi()", 0, Value(2 * kPi)},
      {"3sin(x)", 0.5, Value(3 * std::sin(0.5))},
      {"2(x+1)", 3, Value(8)},
      {"2(3)", 0, Value(6)},
      {"(x+1)(x-1)", 3, Value(8)},
      {"(x+1)x", 3, Value(12)},
      {"x sin(x)", 0.5, Value(0.5 * std::sin(0.5))},
      {"a x", 3, Value(12)},
      {"sin(x)cos(x)", 0.5, Value(std::sin(0.5) * std::cos(0.5))},
      {"1/2x", 3, Value(1.5)},        // (1/2)*x: the same precedence as "*"
      {"2x^2", 3, Value(18)},         // 2*(x^2)
      {"-2x", 3, Value(-6)},
      {"2^3x", 3, Value(24)},
      {"2.5x", 2, Value(5)},
      {".5x", 2, Value(1)},
      {"2x2", 3, Fails()},            // 2 times the variable x2
      {"x(2)", 3, Fails()},           // a name before "(" is always a call
      {"x (2)", 3, Fails()},
      {"2 3", 0, Value(3)},           // two numbers: the last, as before
      {"(x)2", 3, Value(2)},          // a number after ")": as before
      {"x 2", 3, Value(2)},
      {"2(", 0, Fails()},
      {"a=2x", 3, Value(6)},
  };
  for (const LanguageCase& c : cases) EXPECT_TRUE(EvaluatesTo(c));
}

// An e belongs to the number only if a digit follows it, directly or after one sign; otherwise the
// number ends and a name begins. So 1e3x at x = 2 is 1000*2 = 2000, while 2e-x is a product minus
// x. Within a name the letters and digits stay together. Numbers too large or too small for a
// double are accepted as infinity and 0.
TEST(Language, ReadsScientificNotationOnlyWhereDigitsFollow) {
  const LanguageCase cases[] = {
      {"1e3", 0, Value(1000)},
      {"2e3", 0, Value(2000)},
      {"2.5E-4", 0, Value(2.5e-4)},
      {"1e+3", 0, Value(1000)},
      {".5e1", 0, Value(5)},
      {"5.e-1", 0, Value(0.5)},
      {"1e308*10", 0, PlusInfinity()},
      {"1e400", 0, PlusInfinity()},
      {"1e-400", 0, Value(0)},
      {"2e", 0, Value(2 * kE)},             // 2 times e
      {"2e-x", 1, Value(2 * kE - 1)},      // 2 times e, minus x
      {"2e+x", 1, Value(2 * kE + 1)},
      {"2E", 0, Fails()},                  // 2 times E, which does not exist
      {"1e3x", 2, Value(2000)},
      {"e3", 0, Fails()},                  // a name
      {"x1e3", 0, Fails()},                // a name too
      {"1e3.5", 0, Fails()},
      {"1e-3-1", 0, Value(1e-3 - 1)},
  };
  for (const LanguageCase& c : cases) EXPECT_TRUE(EvaluatesTo(c));
}

// The sign after "^" covers only the operand next to it, and the power is finished before what
// follows: 2^-3*4 is 0.125*4 = 0.5, not 2^-12. An operand may be a number, a name, a call or a
// group in parentheses.
TEST(Language, GivesAnExponentItsSign) {
  const LanguageCase cases[] = {
      {"x^-1", 4, Value(0.25)},
      {"2^-30", 0, Value(std::ldexp(1.0, -30))},
      {"2^+3", 0, Value(8)},
      {"2^-x", 2, Value(0.25)},
      {"2^-3^2", 0, Value(1.0 / 64)},      // (2^-3)^2: "^" still associates to the left
      {"e^-x^2", 1, Value(std::pow(std::pow(kE, -1), 2))},
      {"e^x", 1, Value(std::pow(kE, 1))},
      {"-2^2", 0, Value(-4)},
      {"2^-3x", 2, Value(0.25)},           // (2^-3)*x
      {"2^-sin(x)", 0, Value(1)},
      {"2^-(1+1)", 0, Value(0.25)},
      {"2^-3*4", 0, Value(0.5)},
      {"2^--2", 0, Fails()},               // one sign only
      {"x^-1+1", 4, Value(1.25)},
  };
  for (const LanguageCase& c : cases) EXPECT_TRUE(EvaluatesTo(c));
}

// A comparison yields 1 or 0, and a chain is the product of its links: 1<3<2<4 is 1*0*1 = 0. With
// a NaN operand the comparisons are false except "!=", which is true. Comparing ranks below the
// sums and above assignment, so "y=x>0" stores the 1 or 0.
TEST(Language, ComparesAndChains) {
  const LanguageCase cases[] = {
      {"1<2", 0, Value(1)},      {"2<1", 0, Value(0)},      {"1<1", 0, Value(0)},
      {"1<=1", 0, Value(1)},     {"2<=1", 0, Value(0)},     {"2>1", 0, Value(1)},
      {"1>=2", 0, Value(0)},     {"1>=1", 0, Value(1)},     {"1==1", 0, Value(1)},
      {"1==2", 0, Value(0)},     {"1!=2", 0, Value(1)},     {"1!=1", 0, Value(0)},
      {"0==-0", 0, Value(1)},
      {"0/0<1", 0, Value(0)},    {"0/0>=1", 0, Value(0)},   {"0/0==0/0", 0, Value(0)},
      {"0/0!=0/0", 0, Value(1)}, {"1!=0/0", 0, Value(1)},
      {"1<x<3", 1, Value(0)},    {"1<x<3", 2, Value(1)},    {"1<x<3", 3, Value(0)},
      {"1<=x<=3", 1, Value(1)},  {"1<=x<=3", 3, Value(1)},  {"1<=x<=3", 3.5, Value(0)},
      {"1<x<3", kNaN, Value(0)},
      {"3>2>1", 0, Value(1)},    // (3>2) and (2>1), not (3>2)>1
      {"1<2<3<4", 0, Value(1)},  {"1<3<2<4", 0, Value(0)},  {"1<2<3<3", 0, Value(0)},
      {"0<x+1", -0.5, Value(1)}, // below "+" and "-"
      {"x-1<1+1", 2.5, Value(1)},
      {"(1<2)+1", 0, Value(2)},
      {"-x<0", 1, Value(1)},
      {"1<2x", 1, Value(1)},
      {"1<sin(x)<3", 0, Value(0)},
      {"1<-x", -2, Value(1)},
      {"y=x>0", 3, Value(1)},
      {"1<", 0, Fails()},
      {"<1", 0, Fails()},
      {"1<<2", 0, Fails()},
      {"1=<2", 0, Fails()},
  };
  for (const LanguageCase& c : cases) EXPECT_TRUE(EvaluatesTo(c));
}

// Without a third argument a false condition gives NaN, which then carries through the surrounding
// arithmetic, as in "if(x>0, x)+1". A NaN condition counts as false and selects the third
// argument. A call with the condition alone fails.
TEST(Language, RestrictsByIf) {
  const LanguageCase cases[] = {
      {"if(x>0, sqrt(x))", 4, Value(2)},
      {"if(x>0, sqrt(x))", 0, NotANumber()},
      {"if(x>0, sqrt(x))", -1, NotANumber()},
      {"if(-2<=x<=2, x^2)", 2, Value(4)},
      {"if(-2<=x<=2, x^2)", -2, Value(4)},
      {"if(-2<=x<=2, x^2)", 2.5, NotANumber()},
      {"if(x, 1, 2)", kNaN, Value(2)},
      {"if(x>0, 1, -1)", -3, Value(-1)},
      {"2if(x>0, x, -x)", -3, Value(6)},
      {"if(x>0, x)+1", -1, NotANumber()},
      {"(5,if(x>0,x))", 1, Value(1)},
      {"if(x>0)", 1, Fails()},
  };
  for (const LanguageCase& c : cases) EXPECT_TRUE(EvaluatesTo(c));
}

// The expected values are exact, which converting to radians first could not deliver: pi is
// rounded as a double, so its sine comes out near 1.2e-16 instead of 0. Whole turns must drop out
// as well, since 750 is 2*360 + 30. The 1e300 cases rely on the remainder being exact, and adding
// 360 moves a negative remainder into the positive range. The tangent is positive infinity at both
// 90 and -90.
TEST(Language, TakesAndGivesDegreesWhereAsked) {
  const LanguageCase cases[] = {
      {"sin(90)", 0, Value(1)},          {"sin(180)", 0, Value(0)},        {"sin(270)", 0, Value(-1)},
      {"sin(360)", 0, Value(0)},         {"sin(-90)", 0, Value(-1)},       {"sin(30)", 0, Value(0.5)},
      {"sin(150)", 0, Value(0.5)},       {"sin(750)", 0, Value(0.5)},      {"sin(45)==cos(45)", 0, Value(1)},
      {"cos(0)", 0, Value(1)},           {"cos(90)", 0, Value(0)},         {"cos(180)", 0, Value(-1)},
      {"cos(60)", 0, Value(0.5)},        {"cos(-120)", 0, Value(-0.5)},
      {"tan(45)", 0, Value(1)},          {"tan(135)", 0, Value(-1)},       {"tan(180)", 0, Value(0)},
      {"tan(90)", 0, PlusInfinity()},    {"tan(-90)", 0, PlusInfinity()},
      {"sec(60)", 0, Value(2)},          {"csc(30)", 0, Value(2)},         {"cot(45)", 0, Value(1)},
      {"cot(90)", 0, Value(0)},
      {"arcsin(1)", 0, Value(90)},       {"arccos(-1)", 0, Value(180)},    {"arccos(0)", 0, Value(90)},
      {"arctan(1)", 0, Value(45)},       {"atan(1/0)", 0, Value(90)},      {"arctan2(1,0)", 0, Value(90)},
      {"atan2(-1,-1)", 0, Value(-135)},  {"asin(2)", 0, NotANumber()},
      {"sin(x)", HUGE_VAL, NotANumber()}, {"sin(x)", kNaN, NotANumber()},
      {"sin(1e300)==sin(mod(1e300,360))", 0, Value(1)},
      {"sin(-1e300)==sin(mod(-1e300,360)+360)", 0, Value(1)},
  };
  for (const LanguageCase& c : cases) EXPECT_TRUE(EvaluatesTo(c, AngleUnit::Degrees));
  // The same two texts in radians give other values, which shows that the unit handed to
  // registerBuiltins is what decides.
  EXPECT_TRUE(EvaluatesTo({"sin(90)", 0, Value(std::sin(90.0))}, AngleUnit::Radians));
  EXPECT_TRUE(EvaluatesTo({"arcsin(1)", 0, Value(kPi / 2)}, AngleUnit::Radians));
}

// Inverse hyperbolic functions take and return no angles, so their results must not be scaled
// either. The value 0.75 is shifted or halved where needed to stay in the domain: arccosh sees
// 2.75 and arctanh 0.375. The comparison is by bits, so even a conversion there and back that
// costs one rounding would fail.
TEST(Language, TheAngleUnitLeavesEverythingElseAlone) {
  for (const char* text : {"sinh(x)", "cosh(x)", "tanh(x)", "arcsinh(x)", "arccosh(x+2)", "arctanh(x/2)", "exp(x)",
                           "log(x)", "pi", "pi()", "e", "x^0.3", "sqrt(x)", "gamma(x)", "hypot(x,2)"}) {
    EvalContext radians, degrees;
    registerBuiltins(radians, AngleUnit::Radians);
    registerBuiltins(degrees, AngleUnit::Degrees);
    for (EvalContext* context : {&radians, &degrees}) context->setVariable("x", 0.75);
    Expression inRadians(radians), inDegrees(degrees);
    ASSERT_TRUE(inRadians.compile(text) && inRadians.evaluate()) << text;
    ASSERT_TRUE(inDegrees.compile(text) && inDegrees.evaluate()) << text;
    EXPECT_TRUE(SameBits(inRadians.result(), inDegrees.result())) << text;
  }
}

TEST(Language, ZerosInDegreesArePositive) {
  for (const char* text : {"cos(90)", "sin(180)", "cos(270)", "sin(-180)", "tan(180)", "cot(90)"}) {
    EvalContext context;
    registerBuiltins(context, AngleUnit::Degrees);
    Expression expression(context);
    ASSERT_TRUE(expression.compile(text) && expression.evaluate()) << text;
    // This check accepts -0 as well, so the sign needs its own check below.
    EXPECT_EQ(expression.result(), 0) << text;
    EXPECT_FALSE(std::signbit(expression.result())) << text;
  }
}

// A number and a name that touch stay two tokens with no "*" between them; the product is added
// later and shows up only in the postfix. A space splits "< =" into two operators, and a minus
// after another operator becomes the sign "u-".
TEST(Language, SplitsNumbersNamesAndTwoCharacterOperators) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"2x", {"num:2", "name:x", "end"}},
      {"2e-x", {"num:2", "name:e", "op:-", "name:x", "end"}},
      {"1e+3x", {"num:1e+3", "name:x", "end"}},
      {"2E5", {"num:2E5", "end"}},
      {"x<=1", {"name:x", "op:<=", "num:1", "end"}},
      {"a!=-b", {"name:a", "op:!=", "op:u-", "name:b", "end"}},
      {"a==b>c", {"name:a", "op:==", "name:b", "op:>", "name:c", "end"}},
      {"1 < = 2", {"num:1", "op:<", "op:=", "num:2", "end"}},
  };
  for (const auto& [text, tokens] : cases) {
    EvalContext context;
    Expression expression(context);
    // The outcome is deliberately not checked, because only the splitting into tokens matters
    // here.
    expression.compile(text);
    EXPECT_EQ(Describe(expression.tokens()), tokens) << text;
  }
}

// A chain appears as ordinary comparisons joined by "*", with each shared operand written out
// again for the next link: in 1<x+1<3<4 both "x 1 +" and the 3 occur twice. An assignment puts its
// target first and "=" last. In 2^-3^2 the "u-" comes before the first "^", so the sign is applied
// before the power.
TEST(Language, CompilesToPlainPostfix) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"2x^2", {"num:2", "name:x", "num:2", "op:^", "op:*"}},
      {"(x+1)(x-1)", {"name:x", "num:1", "op:+", "name:x", "num:1", "op:-", "op:*"}},
      {"2^-3^2", {"num:2", "num:3", "op:u-", "op:^", "num:2", "op:^"}},
      {"1<x<3", {"num:1", "name:x", "op:<", "name:x", "num:3", "op:<", "op:*"}},
      {"1<x+1<3<4", {"num:1", "name:x", "num:1", "op:+", "op:<", "name:x", "num:1", "op:+", "num:3", "op:<",
                     "op:*", "num:3", "num:4", "op:<", "op:*"}},
      {"y=x>0", {"name:y", "name:x", "num:0", "op:>", "op:="}},
  };
  for (const auto& [text, postfix] : cases) {
    EvalContext context;
    Expression expression(context);
    ASSERT_TRUE(expression.compile(text)) << text;
    EXPECT_EQ(Describe(expression.postfix()), postfix) << text;
  }
}

// Commas count only at the level of the call itself. The one inside g(2,3) belongs to g, and the
// one in f((1,2)) lies within a group that is a single argument. An empty place before a comma
// still counts, as in "f(,1)". The function f need not exist, since nothing is evaluated.
TEST(Language, CountsTheArgumentsOfACall) {
  const std::pair<std::string, int> cases[] = {
      {"f()", 0}, {"f(1)", 1}, {"f(1,2)", 2}, {"f(1,g(2,3),4)", 3}, {"f(,1)", 2}, {"f(1", 1}, {"f((1,2))", 1},
  };
  for (const auto& [text, arguments] : cases) {
    EvalContext context;
    Expression expression(context);
    ASSERT_TRUE(expression.compile(text)) << text;
    // Postfix order puts a call after its arguments, so the outermost call of these texts is the
    // last entry, behind any nested one.
    const Token& call = expression.postfix().back();
    ASSERT_EQ(call.kind, TokenKind::Function) << text;
    EXPECT_EQ(call.arguments, arguments) << text;
  }
}

}  // namespace
}  // namespace corvane
