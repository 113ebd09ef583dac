// Expression::prepareSteps: turns the postfix list into the steps that evaluate runs.
#include "engine/expression.h"

namespace corvane {
namespace {

// The binary step of op with its right operand taken from operand; Refuse when op is not binary.
Action binaryAction(OpCode op, Operand operand) {
  constexpr Action kActions[][3] = {
      {Action::Power, Action::PowerNumber, Action::PowerVariable},
      {Action::Multiply, Action::MultiplyNumber, Action::MultiplyVariable},
      {Action::Divide, Action::DivideNumber, Action::DivideVariable},
      {Action::Add, Action::AddNumber, Action::AddVariable},
      {Action::Subtract, Action::SubtractNumber, Action::SubtractVariable},
  };
  int row = 0;
  switch (op) {
    case OpCode::Power: row = 0; break;
    case OpCode::Multiply: row = 1; break;
    case OpCode::Divide: row = 2; break;
    case OpCode::Add: row = 3; break;
    case OpCode::Subtract: row = 4; break;
    default: return Action::Refuse;
  }
  return kActions[row][static_cast<int>(operand)];
}

Action operatorAction(OpCode op) {
  switch (op) {
    case OpCode::UnaryPlus: return Action::Plus;
    case OpCode::UnaryMinus: return Action::Negate;
    case OpCode::LeftParen:  // a "(" the compiler left open
    case OpCode::RightParen:
    case OpCode::Comma: return Action::Nothing;
    case OpCode::Assign:  // run by evaluate itself, never as a step
    case OpCode::Unknown: return Action::Refuse;
    default: return binaryAction(op, Operand::Stack);
  }
}

bool isBinary(const Token& token) {
  return token.kind == TokenKind::Operator && binaryAction(token.op, Operand::Stack) != Action::Refuse;
}

}  // namespace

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
    step.value = token.kind == TokenKind::Number ? token.value : 0;
    const bool operand = token.kind == TokenKind::Number || token.kind == TokenKind::Name;
    if (operand && i + 1 < last && isBinary(postfix_[i + 1])) {
      const Operand right = token.kind == TokenKind::Number ? Operand::Number : Operand::Variable;
      step.action = binaryAction(postfix_[++i].op, right);
      continue;
    }
    switch (token.kind) {
      case TokenKind::Number: step.action = Action::Push; break;
      case TokenKind::Name: step.action = Action::Read; break;
      case TokenKind::Function: step.action = Action::Call; break;
      case TokenKind::Operator: step.action = operatorAction(token.op); break;
      default: step.action = Action::Refuse; break;
    }
  }
}

}  // namespace corvane
