/*
 * Stores variables, functions and references in separate maps, so one name can be both a variable
 * and a function. Setting a variable tries a look-up first and creates it only on a miss; either
 * way lastSet_ then points at the symbol, which lets the next set of that name skip the map.
 */
#include "engine/eval_context.h"
#include <utility>

namespace corvane {

Symbol* EvalContext::find(Table& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

Symbol* EvalContext::findVariable(std::string_view name) { return find(variables_, name); }

const Symbol* EvalContext::find(const Table& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

const Symbol* EvalContext::findFunction(std::string_view name) const {
  if (const Symbol* own = find(functions_, name)) return own;
  return shared_ ? find(shared_->table_, name) : nullptr;
}

void EvalContext::SharedFunctions::add(std::string_view name, Routine routine) {
  table_.emplace(std::string(name), Symbol{std::string(name), 0, routine});
}

void EvalContext::registerFunction(std::string_view name, Routine routine) {
  // The check covers the shared table too: after sharing, a name found there can't be registered
  // here, while one registered earlier keeps precedence.
  if (findFunction(name)) return;
  functions_.emplace(std::string(name), Symbol{std::string(name), 0, routine});
}

void EvalContext::defineVariable(std::string_view name, double value) {
  if (!findVariable(name)) variables_.emplace(std::string(name), Symbol{std::string(name), value, {}});
}

void EvalContext::defineReference(std::string_view name, Reference reference) {
  // Assigns into the existing entry, so pointers from findReference then see the new reference;
  // clearReferences leaves them dangling.
  references_.insert_or_assign(std::string(name), std::move(reference));
}

const Reference* EvalContext::findReference(std::string_view name) const {
  const auto found = references_.find(name);
  return found == references_.end() ? nullptr : &found->second;
}

bool EvalContext::setVariableByName(std::string_view name, double value) {
  // Variables are checked before functions, so a pi added by defineVariable stays settable beside
  // the function pi().
  if (Symbol* variable = findVariable(name)) {
    variable->value = value;
    lastSet_ = variable;
    return true;
  }
  return addVariable(name, value);
}

bool EvalContext::addVariable(std::string_view name, double value) {
  if (findFunction(name)) return false;  // a variable never hides a function
  const auto added = variables_.emplace(std::string(name), Symbol{std::string(name), value, {}});
  lastSet_ = &added.first->second;
  return true;
}

}  // namespace corvane
