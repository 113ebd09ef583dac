#include "engine/eval_context.h"

namespace corvane {

Symbol* EvalContext::find(Table& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

Symbol* EvalContext::findVariable(std::string_view name) { return find(variables_, name); }

Symbol* EvalContext::findFunction(std::string_view name) { return find(functions_, name); }

void EvalContext::registerFunction(std::string_view name, BuiltinFunction function) {
  if (findFunction(name)) return;  // the first routine registered under a name stays
  functions_.emplace(std::string(name), Symbol{SymbolKind::Function, std::string(name), 0, function});
}

bool EvalContext::setVariableByName(std::string_view name, double value) {
  if (Symbol* variable = findVariable(name)) {
    variable->value = value;
    lastSet_ = variable;
    return true;
  }
  return addVariable(name, value);
}

bool EvalContext::addVariable(std::string_view name, double value) {
  if (findFunction(name)) return false;  // a variable never hides a function
  const auto added =
      variables_.emplace(std::string(name), Symbol{SymbolKind::Variable, std::string(name), value, nullptr});
  lastSet_ = &added.first->second;
  return true;
}

bool EvalContext::getVariable(std::string_view name, double& out) {
  out = 0;
  const Symbol* variable = findVariable(name);
  if (!variable) return false;
  out = variable->value;
  return true;
}

bool EvalContext::callFunction(std::string_view name, double& out, double* base, double*& top) {
  out = 0;
  const Symbol* function = findFunction(name);
  if (!function || function->kind != SymbolKind::Function || !function->function) return false;
  return function->function(&out, base, &top);
}

}  // namespace corvane
