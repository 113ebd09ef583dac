#pragma once
// A text's outcome checked with an Expression of its own: in a given context, or in a fresh one
// with the built-ins, as a plotted equation has.
#include <gtest/gtest.h>

#include <string>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "engine/value_class.h"

namespace corvane::testing {

inline ::testing::AssertionResult EvaluatesIn(EvalContext& context, const std::string& text,
                                              const Expected& expected, int ulps = 0) {
  Expression expression(context);
  const bool ok = expression.compile(text) && expression.evaluate();
  return Matches(expected, ok, expression.result(), ulps) << " for " << text;
}

inline ::testing::AssertionResult EvaluatesTo(const std::string& text, const Expected& expected, int ulps = 0) {
  EvalContext context;
  registerBuiltins(context);
  return EvaluatesIn(context, text, expected, ulps);
}

// 0<(1 1 ... 1)<2: a chained comparison writes its shared operand twice, so the group of values
// it holds is on the stack twice: the 2 finds twice their number there.
inline std::string ComparedGroup(int values) {
  std::string text = "0<(";
  for (int i = 0; i < values; ++i) text += "1 ";
  return text + ")<2";
}

// One context with the built-ins that the lines of a test share.
class ContextWithBuiltins : public ::testing::Test {
 protected:
  ContextWithBuiltins() { registerBuiltins(context); }

  ::testing::AssertionResult Evaluates(const std::string& text, const Expected& expected) {
    return EvaluatesIn(context, text, expected);
  }

  EvalContext context;
};

}  // namespace corvane::testing
