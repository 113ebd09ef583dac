// Expression: compile a text once into postfix tokens and the steps that evaluate runs.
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

void Expression::prepareSteps() {
  // An assignment runs everything between its target name and the final "=".
  assignment_ = !postfix_.empty() && postfix_.back().kind == TokenKind::Operator &&
                postfix_.back().op == OpCode::Assign;
  const std::size_t first = assignment_ ? 1 : 0;
  const std::size_t last = assignment_ ? postfix_.size() - 1 : postfix_.size();

  steps_.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) {
    const Token& token = postfix_[i];
    Step& step = steps_.emplace_back();
    step.token = static_cast<std::uint32_t>(i);
    switch (token.kind) {
      case TokenKind::Number:
        step.action = Action::Push;
        step.value = token.value;
        break;
      case TokenKind::Name:
        step.action = Action::Read;
        break;
      case TokenKind::Function:
        step.action = Action::Call;
        break;
      case TokenKind::Operator:
        step.action = actionOf(token.op);
        break;
      default:
        step.action = Action::Refuse;
        break;
    }
  }
}

Expression::Action Expression::actionOf(OpCode op) {
  switch (op) {
    case OpCode::Power: return Action::Power;
    case OpCode::UnaryPlus: return Action::Plus;
    case OpCode::UnaryMinus: return Action::Negate;
    case OpCode::Multiply: return Action::Multiply;
    case OpCode::Divide: return Action::Divide;
    case OpCode::Add: return Action::Add;
    case OpCode::Subtract: return Action::Subtract;
    case OpCode::LeftParen:  // a "(" the compiler left open
    case OpCode::RightParen:
    case OpCode::Comma: return Action::Nothing;
    default: return Action::Refuse;  // "=" is run by evaluate itself, never as a step
  }
}

}  // namespace corvane
