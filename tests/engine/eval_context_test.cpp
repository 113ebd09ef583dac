#include "engine/eval_context.h"

#include <gtest/gtest.h>

#include "engine/builtins.h"

namespace corvane {
namespace {

bool Seven(double* out, double*, double**) {
  *out = 7;
  return true;
}

bool Eight(double* out, double*, double**) {
  *out = 8;
  return true;
}

bool Refuse(double*, double*, double**) { return false; }

TEST(EvalContext, StartsEmpty) {
  EvalContext context;
  EXPECT_EQ(context.findVariable("x"), nullptr);
  EXPECT_EQ(context.findVariable("t"), nullptr);
  EXPECT_EQ(context.findFunction("sin"), nullptr);
}

TEST(EvalContext, SetVariableCreatesOnceAndReplaces) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("x", 1));
  const Symbol* symbol = context.findVariable("x");
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->kind, SymbolKind::Variable);
  EXPECT_EQ(symbol->name, "x");
  EXPECT_EQ(symbol->function, nullptr);

  ASSERT_TRUE(context.setVariable("x", 2));
  EXPECT_EQ(context.findVariable("x"), symbol);  // the same node, never a second one
  EXPECT_EQ(symbol->value, 2);
}

TEST(EvalContext, SetVariableKeepsEveryNameApartWhenTheyAlternate) {
  EvalContext context;
  registerBuiltins(context);
  const struct {
    const char* name;
    double value;
    bool ok;
  } sets[] = {{"x", 1, true}, {"x", 2, true}, {"y", 3, true}, {"xx", 4, true}, {"x", 5, true},
              {"sin", 6, false}, {"X", 7, true}, {"x", 8, true}, {"y", 9, true}};
  for (const auto& set : sets) EXPECT_EQ(context.setVariable(set.name, set.value), set.ok) << set.name;
  const struct {
    const char* name;
    double value;
  } expected[] = {{"x", 8}, {"y", 9}, {"xx", 4}, {"X", 7}};
  for (const auto& variable : expected) {
    double value = 0;
    EXPECT_TRUE(context.getVariable(variable.name, value)) << variable.name;
    EXPECT_EQ(value, variable.value) << variable.name;
  }
  EXPECT_EQ(context.findVariable("sin"), nullptr);
}

TEST(EvalContext, NamesAreCaseSensitive) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("x", 1));
  EXPECT_EQ(context.findVariable("X"), nullptr);
  ASSERT_TRUE(context.setVariable("X", 2));
  double lower = 0;
  ASSERT_TRUE(context.getVariable("x", lower));
  EXPECT_EQ(lower, 1);
}

TEST(EvalContext, GetVariableClearsItsOutputAndFailsForMissingNames) {
  EvalContext context;
  double out = 5;
  EXPECT_FALSE(context.getVariable("y", out));
  EXPECT_EQ(out, 0);
  ASSERT_TRUE(context.setVariable("y", -3.5));
  ASSERT_TRUE(context.getVariable("y", out));
  EXPECT_EQ(out, -3.5);
}

TEST(EvalContext, VariablesNeverTakeAFunctionsName) {
  EvalContext context;
  registerBuiltins(context);
  EXPECT_FALSE(context.setVariable("sin", 1));
  EXPECT_FALSE(context.setVariable("pi", 3));
  EXPECT_EQ(context.findVariable("sin"), nullptr);
  EXPECT_EQ(context.findVariable("pi"), nullptr);
  EXPECT_TRUE(context.setVariable("Sin", 1));
}

TEST(EvalContext, RegisterFunctionKeepsTheFirstRoutine) {
  EvalContext context;
  context.registerFunction("f", Seven);
  context.registerFunction("f", Eight);
  double out = 0;
  double stack[1];
  double* top = stack;
  ASSERT_TRUE(context.callFunction("f", out, stack, top));
  EXPECT_EQ(out, 7);
}

TEST(EvalContext, CallFunctionClearsItsOutputAndPassesTheRefusalOn) {
  EvalContext context;
  context.registerFunction("no", Refuse);
  double stack[1];
  double* top = stack;
  double out = 5;
  EXPECT_FALSE(context.callFunction("missing", out, stack, top));
  EXPECT_EQ(out, 0);
  out = 5;
  EXPECT_FALSE(context.callFunction("no", out, stack, top));
  EXPECT_EQ(out, 0);
  EXPECT_EQ(top, stack);
}

TEST(EvalContext, VariablesAndFunctionsLiveInSeparateTables) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("g", 1));
  context.registerFunction("g", Seven);  // does not look at the variables
  EXPECT_NE(context.findFunction("g"), nullptr);
  EXPECT_TRUE(context.setVariable("g", 2));  // the existing variable is still replaced
  EXPECT_EQ(context.findVariable("g")->value, 2);
}

TEST(EvalContext, ContextsShareNothing) {
  EvalContext console;
  EvalContext plot;
  ASSERT_TRUE(console.setVariable("a", 2));
  EXPECT_EQ(plot.findVariable("a"), nullptr);
}

}  // namespace
}  // namespace corvane
