/*
 * Exercises the names of an evaluation context: variables, functions of its own and a shared
 * function table. Lookups return symbols, whose addresses are compared to show that a name keeps
 * one entry, and small expressions show which value or routine a name reaches. The first
 * registration or definition of a name wins, while assignment replaces a variable's value and is
 * refused for a name held only by a function.
 */
#include "engine/eval_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/builtins.h"
#include "engine/expression.h"

namespace corvane {
namespace {

// Seven and Eight differ only in their result, so the value of a call tells which of two
// registrations is in effect.
double Seven() { return 7; }
double Eight() { return 8; }

// The value of a variable, none when the context has no variable of that name.
std::optional<double> ValueOf(EvalContext& context, const char* name) {
  const Symbol* variable = context.findVariable(name);
  // Keeps a missing variable distinct from one whose value is 0.
  if (!variable) return std::nullopt;
  return variable->value;
}

// What an expression compiled and evaluated on the context gives; none when it fails.
std::optional<double> Evaluated(EvalContext& context, const std::string& text) {
  Expression expression(context);
  // A refused text and a failed evaluation both give none; the callers need only know that there
  // is no value.
  if (!expression.compile(text) || !expression.evaluate()) return std::nullopt;
  return expression.result();
}

TEST(EvalContext, StartsEmpty) {
  EvalContext context;
  EXPECT_EQ(context.findVariable("x"), nullptr);
  EXPECT_EQ(context.findVariable("t"), nullptr);
  EXPECT_EQ(context.findFunction("sin"), nullptr);
}

TEST(EvalContext, SetVariableCreatesOnceAndReplaces) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("x", 1));
  // The pointer is kept across the second assignment and must then read the new value through the
  // same symbol.
  const Symbol* symbol = context.findVariable("x");
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->name, "x");
  EXPECT_EQ(symbol->value, 1);

  ASSERT_TRUE(context.setVariable("x", 2));
  EXPECT_EQ(context.findVariable("x"), symbol);  // the same node, never a second one
  EXPECT_EQ(symbol->value, 2);
}

// Mixes repeated and changing names, including xx, which begins like x, and X, which differs only
// in case. Each must keep its own last value, so x ends at 8 and y at 9.
TEST(EvalContext, SetVariableKeepsEveryNameApartWhenTheyAlternate) {
  EvalContext context;
  registerBuiltins(context);
  const struct {
    const char* name;
    double value;
    bool ok;
  } sets[] = {{"x", 1, true}, {"x", 2, true}, {"y", 3, true}, {"xx", 4, true}, {"x", 5, true},
              {"sin", 6, false}, {"X", 7, true}, {"x", 8, true}, {"y", 9, true}};
  // The refused sin sits between assignments, so the ones after it also show that a refusal
  // disturbs nothing.
  for (const auto& set : sets) EXPECT_EQ(context.setVariable(set.name, set.value), set.ok) << set.name;
  const struct {
    const char* name;
    double value;
  } expected[] = {{"x", 8}, {"y", 9}, {"xx", 4}, {"X", 7}};
  for (const auto& variable : expected) EXPECT_EQ(ValueOf(context, variable.name), variable.value) << variable.name;
  EXPECT_EQ(context.findVariable("sin"), nullptr);
}

TEST(EvalContext, NamesAreCaseSensitive) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("x", 1));
  EXPECT_EQ(context.findVariable("X"), nullptr);
  // Succeeds beside x and must leave it unchanged, so the two spellings are separate variables.
  ASSERT_TRUE(context.setVariable("X", 2));
  EXPECT_EQ(ValueOf(context, "x"), 1);
  EXPECT_EQ(ValueOf(context, "X"), 2);
}

TEST(EvalContext, ExpressionsReadOnlyVariablesThatExist) {
  EvalContext context;
  EXPECT_EQ(Evaluated(context, "y"), std::nullopt);  // no implicit zero
  ASSERT_TRUE(context.setVariable("y", -3.5));
  EXPECT_EQ(Evaluated(context, "y"), -3.5);
}

TEST(EvalContext, VariablesNeverTakeAFunctionsName) {
  EvalContext context;
  registerBuiltins(context);
  EXPECT_FALSE(context.setVariable("sin", 1));
  EXPECT_FALSE(context.setVariable("arctan2", 3));
  EXPECT_EQ(context.findVariable("sin"), nullptr);
  EXPECT_EQ(context.findVariable("arctan2"), nullptr);
  // Only the exact spelling is reserved, and Sin differs from sin.
  EXPECT_TRUE(context.setVariable("Sin", 1));
}

TEST(EvalContext, RegisterFunctionKeepsTheFirstRoutine) {
  EvalContext context;
  context.registerFunction("f", Seven);
  context.registerFunction("f", Eight);
  const Symbol* function = context.findFunction("f");
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->name, "f");
  EXPECT_EQ(function->routine.arity, 0);
  // The call gives 7, so the second registration under the same name changed nothing.
  EXPECT_EQ(Evaluated(context, "f()"), 7);
}

TEST(EvalContext, CallsFailForMissingFunctionsAndFunctionsWithoutARoutine) {
  EvalContext context;
  // An empty routine still makes an entry, so lookup succeeds while a call fails with or without
  // an argument.
  context.registerFunction("none", Routine{});
  EXPECT_NE(context.findFunction("none"), nullptr);
  EXPECT_EQ(Evaluated(context, "missing()"), std::nullopt);
  EXPECT_EQ(Evaluated(context, "none()"), std::nullopt);
  EXPECT_EQ(Evaluated(context, "none(1)"), std::nullopt);
  // The failed calls leave the context usable for later expressions.
  EXPECT_EQ(Evaluated(context, "1+2"), 3);
}

TEST(EvalContext, VariablesAndFunctionsLiveInSeparateTables) {
  EvalContext context;
  ASSERT_TRUE(context.setVariable("g", 1));
  context.registerFunction("g", Seven);  // does not look at the variables
  EXPECT_NE(context.findFunction("g"), nullptr);
  // The refusal of function names applies only to creating a variable; g was a variable before the
  // function came.
  EXPECT_TRUE(context.setVariable("g", 2));  // the existing variable is still replaced
  EXPECT_EQ(ValueOf(context, "g"), 2);
  // Parentheses select the function and a bare name the variable: 7 * 10 + 2 = 72.
  EXPECT_EQ(Evaluated(context, "g()*10+g"), 72);
}

// Unlike setVariable, defineVariable can create a variable whose name a function already has, and
// it never replaces a value.
TEST(EvalContext, DefinedVariablesStandBesideFunctionsAndAreAssignedLikeAnyOther) {
  EvalContext context;
  context.registerFunction("k", Seven);
  context.defineVariable("k", 3);
  context.defineVariable("k", 4);  // the first definition stays
  EXPECT_EQ(ValueOf(context, "k"), 3);
  EXPECT_EQ(Evaluated(context, "k()*10+k"), 73);
  EXPECT_EQ(Evaluated(context, "k=5"), 5);
  // Only the variable changed: 7 * 10 + 5 = 75.
  EXPECT_EQ(Evaluated(context, "k()*10+k"), 75);
  context.defineVariable("k", 6);  // an assigned value is not undone either
  EXPECT_EQ(ValueOf(context, "k"), 5);
}

// Sets up a conflict for each name, with Seven as the expected winner both times. The single
// result 77 checks both: s reaching Eight would make it 87, and t reaching Eight would make it 78.
TEST(EvalContext, SharedFunctionsComeAfterTheContextsOwnAndTakeNoVariable) {
  EvalContext::SharedFunctions shared, other;
  shared.add("s", Seven);
  shared.add("s", Eight);  // the first stays
  shared.add("t", Eight);
  other.add("s", Eight);
  EvalContext context;
  context.registerFunction("t", Seven);  // the context's own comes first
  context.shareFunctions(shared);
  context.shareFunctions(other);  // the first table shared stays
  context.registerFunction("s", Eight);  // a shared name is taken
  EXPECT_EQ(Evaluated(context, "s()*10+t()"), 77);
  // A name that comes only from the shared table is closed to new variables, like one registered
  // on the context itself.
  EXPECT_FALSE(context.setVariable("s", 1));
  EXPECT_EQ(context.findVariable("s"), nullptr);
  EvalContext second;
  second.shareFunctions(shared);
  // Compares addresses, so a copy of the shared table in each context would fail here.
  EXPECT_EQ(second.findFunction("s"), context.findFunction("s"));  // one symbol for both
}

// Setting a variable in one context must not create it in another that exists at the same time.
TEST(EvalContext, ContextsShareNothing) {
  EvalContext console;
  EvalContext plot;
  ASSERT_TRUE(console.setVariable("a", 2));
  EXPECT_EQ(plot.findVariable("a"), nullptr);
}

}  // namespace
}  // namespace corvane
