#pragma once
// The console's line evaluation: one context and one expression for the whole session, so
// variables assigned on one line stay for every later line.
#include <memory>
#include <string_view>

#include "console/history.h"
#include "console/result_text.h"
#include "engine/builtins.h"
#include "engine/eval_context.h"
#include "engine/expression.h"
#include "graph/equation_references.h"
#include "graph/shared_variables.h"

namespace corvane {

class ConsoleSession {
 public:
  explicit ConsoleSession(AngleUnit unit = AngleUnit::Radians);
  ConsoleSession(const ConsoleSession&) = delete;  // expression_ refers to context_
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  // The line cut to its first kLineTextLimit characters; a blank line becomes the empty text and
  // is not evaluated, any other is compiled and evaluated. A variable it assigns becomes one of
  // the shared variables.
  LineOutcome enterLine(std::string_view line);
  // The console's Enter: room for the entry is made before the line is evaluated, so that a line
  // that cannot be stored is dropped (bad_alloc) before it can change a variable; then the line
  // is evaluated and added as the newest entry. Returns the variable it assigned (empty when none).
  std::string_view enterInto(History& history, std::string_view line);

  // Later lines take and give angles in unit; the variables stay as they are. The context is
  // then a new one: take it from context() again.
  void setAngleUnit(AngleUnit unit);
  AngleUnit angleUnit() const { return unit_; }
  // The equations later lines may call (y1(2), y1'(0)): the graph's, as last plotted.
  void setReferences(const EquationReferences& references);

  EvalContext& context() { return *context_; }
  // The variables the lines assigned (and others set), which the equations see too.
  SharedVariables& variables() { return variables_; }
  const SharedVariables& variables() const { return variables_; }

 private:
  AngleUnit unit_;
  std::unique_ptr<EvalContext> context_;
  Expression expression_;
  SharedVariables variables_{*context_};
  EquationReferences references_;
};

}  // namespace corvane
