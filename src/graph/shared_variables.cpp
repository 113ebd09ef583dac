/*
 * Keeps track of which variables of the console's context are shared with the equations, and
 * builds the contexts that equations are evaluated in. SharedVariables stores only names; the
 * values are read from the console's context on each request, so there is no second copy to keep
 * in step. ReadNames and UndefinedNames compile texts to find the variables they read and those
 * that nothing defines.
 */
#include "graph/shared_variables.h"

#include <cmath>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "graph/equation_references.h"

namespace corvane {

bool IsPlottingVariable(GraphMode mode, std::string_view name) {
  return name == "x" || (mode != GraphMode::Rectangular && name == "t");
}

bool IsVariableName(std::string_view name) {
  EvalContext builtins;
  registerBuiltins(builtins);
  Expression expression(builtins);
  // Compiling alone is not enough, since an expression such as a+b compiles too: the postfix form
  // must be one Name token spelled exactly like the input.
  if ((builtins.findFunction(name) && !builtins.findVariable(name)) || !expression.compile(std::string(name))) return false;
  const std::vector<Token>& postfix = expression.postfix();
  return postfix.size() == 1 && postfix[0].kind == TokenKind::Name && postfix[0].text == name;
}

bool SharedVariables::set(std::string_view name, double value) {
  if (!context_->setVariable(name, value)) return false;
  noteAssigned(name);
  return true;
}

bool SharedVariables::noteAssigned(std::string_view name) {
  if (names_.contains(name)) return false;
  names_.emplace(name);
  return true;
}

void SharedVariables::withdraw(std::string_view name) {
  // Only the name is forgotten; the variable itself stays in the context.
  if (const auto found = names_.find(name); found != names_.end()) names_.erase(found);
}

std::optional<double> SharedVariables::value(std::string_view name) const {
  // A variable that merely exists in the context, without being counted as shared, yields nothing.
  if (!names_.contains(name)) return std::nullopt;
  const Symbol* variable = context_->findVariable(name);
  if (!variable) return std::nullopt;
  return variable->value;
}

std::optional<double> SharedVariables::evaluate(const std::string& text) const {
  Expression expression(*context_);
  // Assignments are refused before evaluate runs, so typed text such as a = 3 cannot change the
  // console's variable.
  if (!expression.compile(text) || !expression.assignmentTarget().empty() || !expression.evaluate()) return std::nullopt;
  if (!std::isfinite(expression.result())) return std::nullopt;
  return expression.result();
}

void SharedVariables::copyInto(EvalContext& context, GraphMode mode) const {
  for (const std::string& name : names_) {
    if (IsPlottingVariable(mode, name)) continue;
    if (const Symbol* variable = context_->findVariable(name)) context.setVariable(name, variable->value);
  }
}

void PreparePlotContext(EvalContext& context, GraphMode mode, AngleUnit unit, const SharedVariables* shared,
                        const EquationReferences* references) {
  registerBuiltins(context, unit);
  if (shared) shared->copyInto(context, mode);
  if (references) references->defineIn(context);
}

NameSet ReadNames(const std::string& text) {
  EvalContext context;
  Expression expression(context);
  NameSet names;
  if (!expression.compile(text)) return names;
  const std::vector<Token>& postfix = expression.postfix();
  // An assignment's postfix form starts with its target, which is skipped. In a = a + b the later
  // a is still collected, along with b.
  const std::size_t first = expression.assignmentTarget().empty() ? 0 : 1;
  for (std::size_t i = first; i < postfix.size(); ++i) {
    if (postfix[i].kind == TokenKind::Name) names.insert(postfix[i].text);
  }
  return names;
}

NameSet UndefinedNames(GraphMode mode, std::span<const std::string> texts, const SharedVariables* shared) {
  EvalContext defined;
  // The angle unit has no effect here, because only the presence of names is looked up.
  PreparePlotContext(defined, mode, AngleUnit::Radians, shared);
  NameSet undefined;
  for (const std::string& text : texts) {
    for (const std::string& name : ReadNames(text)) {
      if (IsPlottingVariable(mode, name) || defined.findVariable(name) || defined.findFunction(name)) continue;
      undefined.insert(name);
    }
  }
  return undefined;
}

}  // namespace corvane
