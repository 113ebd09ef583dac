// A batch evaluation gives what the same number of single evaluations give, value for value,
// and leaves the context and the result as they leave them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/expression.h"

namespace corvane {
namespace {

// Runs the same expression text in two ways, one evaluate per value and one evaluateBatch over all
// values, and requires equal results, success, final result and variables. Singly and Batched each
// start from a fresh context, so that assignments in one run cannot reach the other, and
// SameOutcome compares their Outcomes. The tests after that fix single rules with worked numbers:
// empty batches, failures, names that appear after compile, and assignments.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Bit for bit; any two NaNs count as the same (their sign depends on the instructions chosen).
bool Same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // Comparing the bytes keeps 0.0 and -0.0 apart, which == would not.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every variable of a context that a test looks at, by name; missing ones are left out.
using Variables = std::map<std::string, double>;

// A missing variable gets no entry, so a run that creates one the other does not shows up as a
// different number of entries.
Variables Snapshot(EvalContext& context, const std::vector<std::string>& names) {
  Variables variables;
  for (const std::string& name : names) {
    if (const Symbol* symbol = context.findVariable(name)) variables[name] = symbol->value;
  }
  return variables;
}

// Values a plot meets: ordinary, signed zeros, tiny, huge, infinite and not a number.
std::vector<double> Values(std::size_t count) {
  // Each third value is taken from this list and the others are spread between -10 and 10. For 7
  // values, places 0, 3 and 6 get 0.0, -0.0 and 1.0, and place 1 gets -10 + 20 / 8 = -7.5. The 16
  // special values need a count of at least 46 to all appear, which the two largest counts used
  // below exceed.
  const double special[] = {0.0, -0.0, 1.0, -1.0, 2.0, 0.5, -7.25, 3.0, 1e-310, -1e308, 1e16, kInfinity,
                            -kInfinity, kNaN, -kNaN, 0.1};
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(i % 3 == 0 ? special[(i / 3) % std::size(special)] : -10.0 + 20.0 * i / (count + 1));
  }
  return values;
}

// A context as the tests start it: the built-ins, y and z set, x missing until the batch sets it.
void Prepare(EvalContext& context) {
  registerBuiltins(context);
  // x is left out on purpose, so that creating it is part of what is compared.
  context.setVariable("y", -2.5);
  context.setVariable("z", 0.75);
}

// What one run leaves behind: whether it succeeded, the result for each value, the result after
// the last one, and the watched variables.
struct Outcome {
  bool ok = false;
  std::vector<double> results;
  double result = 0;
  Variables variables;
};

// The list includes sin, a function's name, so that a variable wrongly created under it would be
// noticed.
const std::vector<std::string> kWatched = {"x", "y", "z", "v", "w", "late", "sin"};

// This is the reference the batch is measured against. The context lives through the whole loop,
// so an assignment such as v = v + 1 builds on the evaluation before it.
Outcome Singly(const std::string& text, const std::vector<double>& values) {
  EvalContext context;
  Prepare(context);
  Expression expression(context);
  // The failing texts compile as well; their failure comes from evaluate. EXPECT is used because
  // ASSERT cannot appear in a function that returns a value.
  EXPECT_TRUE(expression.compile(text)) << text;
  Outcome outcome;
  for (const double value : values) {
    context.setVariable("x", value);
    const bool ok = expression.evaluate();
    // Whether an evaluation fails never depends on the value.
    if (!outcome.results.empty()) {
      // A batch has one success flag for all its values, so the comparison makes sense only if the
      // single evaluations agree among themselves.
      EXPECT_EQ(ok, outcome.ok) << text << " at x = " << value;
    }
    outcome.ok = ok;
    outcome.results.push_back(expression.result());
  }
  outcome.result = expression.result();
  outcome.variables = Snapshot(context, kWatched);
  return outcome;
}

Outcome Batched(const std::string& text, const std::vector<double>& values) {
  EvalContext context;
  Prepare(context);
  Expression expression(context);
  EXPECT_TRUE(expression.compile(text)) << text;
  Outcome outcome;
  // The filler makes a slot that the batch never writes show up as a wrong result, where a zero
  // might pass unnoticed.
  outcome.results.assign(values.size(), 12345.0);
  outcome.ok = expression.evaluateBatch("x", values, outcome.results);
  outcome.result = expression.result();
  outcome.variables = Snapshot(context, kWatched);
  return outcome;
}

::testing::AssertionResult SameOutcome(const Outcome& single, const Outcome& batch) {
  if (batch.ok != single.ok) return ::testing::AssertionFailure() << "batch ok " << batch.ok;
  // Both result lists have one entry per input value, so one index serves for both.
  for (std::size_t i = 0; i < single.results.size(); ++i) {
    if (!Same(batch.results[i], single.results[i])) {
      return ::testing::AssertionFailure() << "value " << i << ": batch " << batch.results[i] << ", single "
                                           << single.results[i];
    }
  }
  if (!Same(batch.result, single.result)) return ::testing::AssertionFailure() << "result " << batch.result;
  // With equal counts, finding each name of the single run in the batch proves that both hold the
  // same names; without this check an extra variable in the batch would go unseen.
  if (batch.variables.size() != single.variables.size()) {
    return ::testing::AssertionFailure() << batch.variables.size() << " variables, singly " << single.variables.size();
  }
  for (const auto& [name, value] : single.variables) {
    const auto found = batch.variables.find(name);
    if (found == batch.variables.end() || !Same(found->second, value)) {
      return ::testing::AssertionFailure() << "variable " << name << " differs";
    }
  }
  return ::testing::AssertionSuccess();
}

// Many of these are not ordinary formulas: several leave more than one value behind, lack a
// bracket or fail. What each one gives is not written down here; the batch just has to match the
// single evaluations.
const char* const kTexts[] = {
    // every built-in, on the batch variable and on fixed ones
    "abs(x)", "floor(x)", "ceil(x)", "mod(x,3)", "mod(3,x)", "mod(x,y)", "mod(y,x)", "sqrt(x)", "log(x)",
    "exp(x)", "sin(x)", "cos(x)", "tan(x)", "arcsin(x)", "arccos(x)", "arctan(x)", "arctan2(x,y)",
    "arctan2(y,x)", "arctan2(x,x)", "sinh(x)", "cosh(x)", "tanh(x)", "pi()", "pi()*x", "sin(y)+x", "sin(y)",
    // operators and the fused forms
    "x^2+3*x+1", "x^y", "y^x", "x^x", "2^x", "x^0.5", "x*x", "x*y", "y*x", "x/y", "y/x", "x-y", "y-x", "-x",
    "+x", "x+1+2", "y-3*x", "z+x*0.1", "y+sin(x)", "x+sin(y)", "x*cos(x)", "z/tanh(x)", "x^abs(y)", "y^abs(x)",
    "arctan2(y,sin(x))", "mod(x,floor(y))", "x-3*y", "x*0.1*3", "-(2*3)*x", "sin(x)*cos(x/2)+x", "sqrt(abs(x))*exp(-x^2/10)",
    "mod(floor(x*10),3)-1", "((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))^2", "arctan2(sin(x),cos(x))+tanh(x)",
    "abs(floor(ceil(sqrt(log(exp(tan(arcsin(arccos(arctan(sinh(cosh(x))))))))))))",
    // values left below the result, values taken from below a call
    "x 2", "(1,x)", "(x+1", "2(x)", "sin(1,x)", "sin(x,2)+10", "9 x y mod()*", "x y z 1 2 3 + * - / ^",
    // no variable at all, or only fixed ones
    "7", "y*z", "",
    // assignments: to a new variable, to a fixed one, to the batch variable, reading their own target
    "v = x + 1", "y = x * 2", "x = x * 2", "x = y", "y = y + x", "z = z * x + 1", "v = v + 1",
    // failures
    "sin()", "mod(7)", "arctan2(x)", "1+", "2^-2", "--x", "x 2^-", "undefined+x", "x+undefined", "f(x)",
    "sin = x", "pi = 1", "3 = x", "(=x", "v =", "pi",
};

// Fresh contexts are made for each pair of text and count, so the order of the texts does not
// matter.
TEST(EvaluateBatch, GivesWhatSingleEvaluationsGive) {
  for (const std::size_t count : {std::size_t{1}, std::size_t{7}, std::size_t{129}, std::size_t{1000}}) {
    const std::vector<double> values = Values(count);
    for (const char* text : kTexts) {
      EXPECT_TRUE(SameOutcome(Singly(text, values), Batched(text, values))) << text << ", " << count << " values";
    }
  }
}

TEST(EvaluateBatch, OfNoValuesChangesNothing) {
  for (const char* text : {"x+1", "v = y", "undefined"}) {
    EvalContext context;
    Prepare(context);
    Expression expression(context);
    // Evaluating 5 first gives the expression a result other than 0, so the 0 expected below shows
    // that compile reset it and the empty batch left it alone.
    ASSERT_TRUE(expression.compile("5"));
    ASSERT_TRUE(expression.evaluate());
    ASSERT_TRUE(expression.compile(text));
    std::vector<double> results;
    // Succeeds even for the undefined name, since nothing is evaluated. Neither x nor the target
    // of the assignment may be created.
    EXPECT_TRUE(expression.evaluateBatch("x", {}, results));
    EXPECT_EQ(expression.result(), 0);  // as the compile left it
    EXPECT_EQ(Snapshot(context, kWatched), (Variables{{"y", -2.5}, {"z", 0.75}}));
  }
}

TEST(EvaluateBatch, FailsWhollyAndLeavesZeros) {
  EvalContext context;
  Prepare(context);
  Expression expression(context);
  ASSERT_TRUE(expression.compile("x+late"));
  // Filled with 7 so that the zeros expected afterwards must have been written by the failing
  // batch.
  std::vector<double> results(300, 7.0);
  EXPECT_FALSE(expression.evaluateBatch("x", Values(300), results));
  EXPECT_EQ(results, std::vector<double>(300, 0.0));
  EXPECT_EQ(expression.result(), 0);
}

TEST(EvaluateBatch, FindsVariablesAndFunctionsCreatedAfterCompile) {
  EvalContext context;
  Expression expression(context);
  // No built-ins are registered, so twice and late are both unknown here. Compile accepts them,
  // and the names are looked up when the batch runs.
  ASSERT_TRUE(expression.compile("twice(x)+late"));
  const std::vector<double> values = {1, 2, 3};
  std::vector<double> results(3);
  EXPECT_FALSE(expression.evaluateBatch("x", values, results));
  ASSERT_TRUE(context.setVariable("late", 0.5));
  EXPECT_FALSE(expression.evaluateBatch("x", values, results));  // twice is still missing
  // The plus sign turns the lambda into a plain function pointer.
  context.registerFunction("twice", +[](double a) { return 2 * a; });
  ASSERT_TRUE(expression.evaluateBatch("x", values, results));
  // For 1 this is 2 * 1 + 0.5 = 2.5; after late becomes 10 the same value gives 12, without a new
  // compile.
  EXPECT_EQ(results, (std::vector<double>{2.5, 4.5, 6.5}));
  ASSERT_TRUE(context.setVariable("late", 10));  // a fixed variable is read at every batch
  ASSERT_TRUE(expression.evaluateBatch("x", values, results));
  EXPECT_EQ(results, (std::vector<double>{12, 14, 16}));
}

TEST(EvaluateBatch, CreatesTheBatchVariableAsTheFirstEvaluationWould) {
  EvalContext context;
  Expression expression(context);
  ASSERT_TRUE(expression.compile("t*10"));
  std::vector<double> results(2);
  ASSERT_TRUE(expression.evaluateBatch("t", std::vector<double>{4, 5}, results));
  EXPECT_EQ(results, (std::vector<double>{40, 50}));
  ASSERT_NE(context.findVariable("t"), nullptr);
  // The batch variable keeps the last value, as it would after a loop of single evaluations.
  EXPECT_EQ(context.findVariable("t")->value, 5);
}

TEST(EvaluateBatch, OverAFunctionsNameSetsNothing) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  std::vector<double> results(2);
  // The text does not read the batch variable, so the batch succeeds and gives sin(0) + 2 = 2 for
  // both values. Read as a variable, as in the next text, sin is not found and the batch fails.
  ASSERT_TRUE(expression.compile("sin(0)+2"));
  ASSERT_TRUE(expression.evaluateBatch("sin", std::vector<double>{4, 5}, results));
  EXPECT_EQ(results, (std::vector<double>{2, 2}));
  ASSERT_TRUE(expression.compile("sin"));
  EXPECT_FALSE(expression.evaluateBatch("sin", std::vector<double>{4, 5}, results));
  EXPECT_EQ(context.findVariable("sin"), nullptr);
}

TEST(EvaluateBatch, ARefusedAssignmentStillGivesItsValues) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  ASSERT_TRUE(expression.compile("sin = x*2"));
  std::vector<double> results(3);
  EXPECT_FALSE(expression.evaluateBatch("x", std::vector<double>{1, 2, 3}, results));
  // Unlike an undefined name, which leaves zeros, a refused assignment fails after the right side
  // has been computed, so the values and the last result, 6, remain.
  EXPECT_EQ(results, (std::vector<double>{2, 4, 6}));
  EXPECT_EQ(expression.result(), 6);
  EXPECT_EQ(context.findVariable("sin"), nullptr);
}

TEST(EvaluateBatch, AnAssignmentThatReadsItsTargetRunsValueAfterValue) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("sum", 0));
  Expression expression(context);
  // Each value needs the sum left by the one before: 1, 1 + 2 = 3, 3 + 3 = 6, 6 + 4 = 10.
  // Computing all values from the starting 0 would give 1, 2, 3, 4.
  ASSERT_TRUE(expression.compile("sum = sum + x"));
  std::vector<double> results(4);
  ASSERT_TRUE(expression.evaluateBatch("x", std::vector<double>{1, 2, 3, 4}, results));
  EXPECT_EQ(results, (std::vector<double>{1, 3, 6, 10}));
  EXPECT_EQ(context.findVariable("sum")->value, 10);
}

TEST(EvaluateBatch, ReusesItsExpressionAcrossBatchesAndCompiles) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  const std::vector<double> values = Values(300);
  std::vector<double> batch(300), single(300);
  // The texts need different amounts of room for values in progress: the last one stacks ten
  // before its first addition, the one before it far fewer. Room kept from an earlier text must
  // fit the next.
  for (const char* text : {"x*2", "((((x+1)*(x-1)+2)*(x+3)-4)/(x*x+1))^2", "x+1", "x 1 2 3 4 5 6 7 8 9 + + + + + + + + +"}) {
    ASSERT_TRUE(expression.compile(text));
    // In the second round the batch follows single evaluations on the same expression, so neither
    // way may leave behind anything that disturbs the other.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(expression.evaluateBatch("x", values, batch));
      for (std::size_t i = 0; i < values.size(); ++i) {
        context.setVariable("x", values[i]);
        ASSERT_TRUE(expression.evaluate());
        single[i] = expression.result();
      }
      for (std::size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(Same(batch[i], single[i])) << text << " " << i;
    }
  }
}

}  // namespace
}  // namespace corvane
