#pragma once
// An expression compiled once and evaluated many times against its context.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/eval_context.h"
#include "engine/scalar_lanes.h"
#include "engine/step.h"
#include "engine/token.h"

namespace corvane {

constexpr int kMaxTokens = 1024;      // lexer capacity, End included
constexpr int kValueStackSize = 1024;  // the most values an evaluation may hold

// The run loop (run.h); evaluate runs it inline up to the call, which is the single evaluation's
// whole cost besides its steps.
template <typename Lanes>
Lanes Run(const Step* first, Lanes lanes);
extern template ScalarLanes Run(const Step* first, ScalarLanes lanes);

class Expression {
 public:
  explicit Expression(EvalContext& context);

  EvalContext& context() const { return *context_; }
  double result() const { return result_; }
  const std::vector<Token>& tokens() const { return tokens_; }
  const std::vector<Token>& postfix() const { return postfix_; }
  // The text compiled was name = value.
  bool isAssignment() const { return assignment_; }
  // The variable an assignment (name = ...) stores into; empty for any other expression.
  std::string_view assignmentTarget() const {
    return assignment_ && postfix_.front().kind == TokenKind::Name ? std::string_view(postfix_.front().text) : std::string_view();
  }

  void clear();
  bool compile(std::string text);
  bool evaluate() {
    if (!ready()) {
      result_ = 0;
      return false;
    }
    result_ = Run(steps_.data(), ScalarLanes(stack_.data())).top();
    // A refused assignment (to a function's name) still leaves the value in result_.
    return !assignment_ || assign(result_);
  }

  // What values.size() single evaluations give, each after setVariable(variable, value): results[i]
  // receives what result() holds after the i-th, and the context and result() are left as the last
  // leaves them. Returns what each of them returns: they all succeed or all fail alike, since
  // whether an evaluation fails never depends on the values. results must be as long as values.
  bool evaluateBatch(std::string_view variable, std::span<const double> values, std::span<double> results);

 private:
  bool tokenize(const std::string& text);
  bool toPostfix();
  // True when the steps may run; resolves and verifies them while names are still missing.
  bool ready() {
    if (plan_ == Plan::Unresolved) prepare();
    return plan_ == Plan::Ready;
  }
  void prepare();
  bool assign(double value);
  bool readsVariable(const Symbol* variable) const;
  void runBlocks(const Symbol* batch, std::span<const double> values, std::span<double> results);

  EvalContext* context_;
  double result_ = 0;
  std::vector<Token> tokens_;
  std::vector<Token> postfix_;

  // Refused: never runs (a failed compile, 3 = 4, too few values for a step, nothing left).
  // Unresolved: a name is still missing. Ready: steps_ is verified and fused. Symbols are never
  // removed and routines never replaced, so neither Refused nor Ready ever changes.
  enum class Plan : std::uint8_t { Refused, Unresolved, Ready };
  Plan plan_ = Plan::Refused;
  std::vector<Step> steps_;  // postfix_ without an assignment's target and "="
  int depth_ = 0;            // the most values steps_ holds at once
  bool assignment_ = false;
  Symbol* target_ = nullptr;
  std::vector<double> stack_;   // a single evaluation's values below its top one, depth_ of them
  std::vector<double> blocks_;  // the batch's stack, kept from one batch to the next
};

}  // namespace corvane
