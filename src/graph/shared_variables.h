#pragma once
// The variables the user defines outside the equations, in the Immediate window or the Variables
// window: every equation sees them, besides its own plotting variable.
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/builtins.h"
#include "engine/eval_context.h"
#include "graph/graph_options.h"

namespace corvane {

using NameSet = std::set<std::string, std::less<>>;  // in byte order

// The names an equation of the mode has of its own: x, and t in the curve modes. The console's
// values of them never reach an equation.
bool IsPlottingVariable(GraphMode mode, std::string_view name);

// A name a shared variable may have: one name of the language that no built-in function has,
// unless a context starts with a variable of that name too (the constant pi beside pi()).
bool IsVariableName(std::string_view name);

class SharedVariables {
 public:
  // The values live in context (the console's), so that its lines see every change.
  explicit SharedVariables(EvalContext& context) : context_(&context) {}
  // The console's new context, which has the same variables.
  void rebind(EvalContext& context) { context_ = &context; }
  SharedVariables(const SharedVariables&) = delete;
  SharedVariables& operator=(const SharedVariables&) = delete;

  // Defines the variable or changes its value; false, defining nothing, for a function's name.
  bool set(std::string_view name, double value);
  // Counts a variable that an evaluation in the context assigns as one of them; true when it was
  // not yet. withdraw takes back a name just added whose evaluation then failed.
  bool noteAssigned(std::string_view name);
  void withdraw(std::string_view name);
  std::optional<double> value(std::string_view name) const;
  const NameSet& names() const { return names_; }
  // A number typed for a variable: the text evaluated as a console line would be, but never as an
  // assignment; none when it fails or is not finite.
  std::optional<double> evaluate(const std::string& text) const;
  // Gives context every variable but the plotting variables of mode.
  void copyInto(EvalContext& context, GraphMode mode) const;

 private:
  EvalContext* context_;
  NameSet names_;
};

class EquationReferences;

// A fresh context for one of a graph's equations: the built-ins in unit, the shared variables and
// the equations it may call (none when null).
void PreparePlotContext(EvalContext& context, GraphMode mode, AngleUnit unit, const SharedVariables* shared,
                        const EquationReferences* references = nullptr);

// The variables the text reads: its names that call no function, but an assignment's target
// where the rest does not read it too; none when the text does not compile.
NameSet ReadNames(const std::string& text);

// The names the texts read that nothing defines for an equation of the mode: neither the shared
// variables, nor the built-ins, nor the mode itself; nor a function's name, which no variable may
// take.
NameSet UndefinedNames(GraphMode mode, std::span<const std::string> texts, const SharedVariables* shared);

}  // namespace corvane
