#pragma once
// An expression compiled once and evaluated many times against its context.
#include <string>
#include <vector>

#include "engine/eval_context.h"
#include "engine/step.h"
#include "engine/token.h"

namespace corvane {

constexpr int kMaxTokens = 1024;      // lexer capacity, End included
constexpr int kValueStackSize = 1024;

class Expression {
 public:
  explicit Expression(EvalContext& context);

  EvalContext& context() const { return *context_; }
  double result() const { return result_; }
  const std::vector<Token>& tokens() const { return tokens_; }
  const std::vector<Token>& postfix() const { return postfix_; }

  void clear();
  bool compile(std::string text);
  bool evaluate();

 private:
  bool tokenize(const std::string& text);
  bool toPostfix();
  void prepareSteps();
  bool applyToken(Step& step, double* base, double*& top);
  Symbol* variableOf(Step& step);
  bool assign(double value);

  EvalContext* context_;
  double result_ = 0;
  std::vector<Token> tokens_;
  std::vector<Token> postfix_;

  // What evaluate runs: postfix_ without an assignment's target and "=".
  std::vector<Step> steps_;
  bool compiled_ = false;
  bool assignment_ = false;
  Symbol* target_ = nullptr;
};

}  // namespace corvane
