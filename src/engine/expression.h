#pragma once
// An expression compiled once and evaluated many times against its context.
#include <string>
#include <vector>

#include "engine/eval_context.h"
#include "engine/step.h"
#include "engine/token.h"
#include "engine/verified_step.h"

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
  void verify();
  double runVerified() const;
  bool runChecked();
  bool applyToken(Step& step, double* base, double*& top);
  Symbol* variableOf(Step& step);
  bool assign(double value);

  EvalContext* context_;
  double result_ = 0;
  std::vector<Token> tokens_;
  std::vector<Token> postfix_;

  // How evaluate runs: not at all (a failed compile, 3 = 4), steps_ with every check while a
  // symbol is still missing or a routine's arity unknown, verified_ once neither is so. Symbols
  // are never removed and routines never replaced, so a verified expression stays verified.
  enum class Plan : std::uint8_t { Refused, Unresolved, Checked, Verified };

  // What evaluate runs: postfix_ without an assignment's target and "=".
  std::vector<Step> steps_;
  std::vector<VerifiedStep> verified_;
  Plan plan_ = Plan::Refused;
  bool assignment_ = false;
  Symbol* target_ = nullptr;
};

}  // namespace corvane
