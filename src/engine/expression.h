#pragma once
// An expression compiled once and evaluated many times against its context.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/eval_context.h"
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
  enum class Action : std::uint8_t {
    Push, Read, Call, Power, Plus, Negate, Multiply, Divide, Add, Subtract, Nothing, Refuse
  };

  // A postfix token ready to run. Its symbol is looked up on first use and then kept: a context
  // never removes a symbol, and a name that is still missing is looked up again next time.
  struct Step {
    Action action = Action::Refuse;
    std::uint32_t token = 0;  // index in postfix_, whose text names the symbol
    double value = 0;
    Symbol* symbol = nullptr;
  };

  bool tokenize(const std::string& text);
  bool toPostfix();
  void prepareSteps();
  static Action actionOf(OpCode op);
  bool applyToken(Step& step, double* base, double*& top);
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
