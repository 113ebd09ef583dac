// Expression: a text compiled once into postfix tokens, then into the steps that evaluate runs.
#include "engine/expression.h"

#include "engine/program.h"

namespace corvane {

Expression::Expression(EvalContext& context) : context_(&context) {}

void Expression::clear() {
  result_ = 0;
  tokens_.clear();
  postfix_.clear();
  plan_ = Plan::Refused;
  steps_.clear();
  depth_ = 0;
  assignment_ = false;
  target_ = nullptr;
}

bool Expression::compile(std::string text) {
  clear();
  if (!tokenize(text) || !toPostfix()) return false;  // a failed compile leaves nothing that may run
  assignment_ = !postfix_.empty() && postfix_.back().kind == TokenKind::Operator &&
                postfix_.back().op == OpCode::Assign;
  const bool namedTarget = !assignment_ || postfix_.front().kind == TokenKind::Name;  // not 3 = 4
  plan_ = namedTarget ? Plan::Unresolved : Plan::Refused;
  return true;
}

void Expression::prepare() {
  // An assignment runs everything between its target name and the final "=".
  const std::span<const Token> runs =
      assignment_ ? std::span<const Token>(postfix_).subspan(1, postfix_.size() - 2) : postfix_;
  if (!FitsValueStack(runs)) {
    plan_ = Plan::Refused;
    return;
  }
  switch (TranslateSteps(runs, *context_, steps_)) {
    case Translation::MissingName: return;  // a later evaluation may find it
    case Translation::Refused: plan_ = Plan::Refused; return;
    case Translation::Complete: break;
  }
  if (!VerifyStackEffects(steps_)) {
    plan_ = Plan::Refused;
    return;
  }
  FuseSteps(steps_);
  depth_ = *VerifyStackEffects(steps_);  // fusing keeps the effects and never adds to the depth
  if (depth_ > kValueStackSize) {
    plan_ = Plan::Refused;
    return;
  }
  steps_.push_back({.op = Op::Return});
  stack_.resize(static_cast<std::size_t>(depth_));
  plan_ = Plan::Ready;
}

bool Expression::assign(double value) {
  if (target_) {
    target_->value = value;
    return true;
  }
  const std::string& name = postfix_.front().text;
  if (!context_->setVariable(name, value)) return false;  // the name of a function
  target_ = context_->findVariable(name);
  return true;
}

}  // namespace corvane
