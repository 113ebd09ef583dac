#include "console/console_session.h"

#include "engine/builtins.h"
#include "text/field_rules.h"

namespace corvane {
namespace {

// The line cut to the limit; blank becomes empty.
std::string_view AsRead(std::string_view line) {
  line = line.substr(0, kLineTextLimit);
  return IsBlankText(line) ? std::string_view() : line;
}

// A context's functions are fixed for its life, so a new unit takes a new context, which starts
// with the variables of the old one.
std::unique_ptr<EvalContext> NewContext(AngleUnit unit, const EvalContext* variablesFrom) {
  auto context = std::make_unique<EvalContext>();
  registerBuiltins(*context, unit);
  if (variablesFrom) {
    variablesFrom->forEachVariable([&](const Symbol& variable) { context->setVariable(variable.name, variable.value); });
  }
  return context;
}

}  // namespace

ConsoleSession::ConsoleSession(AngleUnit unit)
    : unit_(unit), context_(NewContext(unit, nullptr)), expression_(*context_) {}

void ConsoleSession::setAngleUnit(AngleUnit unit) {
  if (unit == unit_) return;
  std::unique_ptr<EvalContext> next = NewContext(unit, context_.get());
  expression_ = Expression(*next);
  context_ = std::move(next);
  unit_ = unit;
}

void ConsoleSession::enterInto(History& history, std::string_view line) {
  history.reserveNext(AsRead(line).size());
  history.add(enterLine(line));  // cannot fail now
}

LineOutcome ConsoleSession::enterLine(std::string_view line) {
  LineOutcome outcome;
  outcome.text = AsRead(line);
  if (outcome.text.empty()) return outcome;
  outcome.ok = expression_.compile(outcome.text) && expression_.evaluate();
  if (outcome.ok) outcome.value = expression_.result();
  return outcome;
}

}  // namespace corvane
