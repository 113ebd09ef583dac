// Expression: a text compiled once into postfix tokens and the steps that evaluate runs.
#include "engine/expression.h"

namespace corvane {

Expression::Expression(EvalContext& context) : context_(&context) {}

void Expression::clear() {
  result_ = 0;
  tokens_.clear();
  postfix_.clear();
  steps_.clear();
  compiled_ = false;
  assignment_ = false;
  target_ = nullptr;
}

bool Expression::compile(std::string text) {
  clear();
  compiled_ = tokenize(text) && toPostfix();
  if (compiled_) prepareSteps();
  return compiled_;
}

}  // namespace corvane
