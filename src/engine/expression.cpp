// Expression: a text compiled once into postfix tokens and the steps that evaluate runs.
#include "engine/expression.h"

namespace corvane {

Expression::Expression(EvalContext& context) : context_(&context) {}

void Expression::clear() {
  result_ = 0;
  tokens_.clear();
  postfix_.clear();
  steps_.clear();
  verified_.clear();
  plan_ = Plan::Refused;
  assignment_ = false;
  target_ = nullptr;
}

bool Expression::compile(std::string text) {
  clear();
  if (!tokenize(text) || !toPostfix()) return false;  // a failed compile leaves nothing that may run
  prepareSteps();
  const bool namedTarget = !assignment_ || postfix_.front().kind == TokenKind::Name;  // not 3 = 4
  plan_ = namedTarget ? Plan::Unresolved : Plan::Refused;
  return true;
}

}  // namespace corvane
