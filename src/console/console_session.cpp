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
  variables_.rebind(*next);
  references_.defineIn(*next);
  context_ = std::move(next);
  unit_ = unit;
}

void ConsoleSession::setReferences(const EquationReferences& references) {
  if (references == references_) return;  // every replot offers them; most change nothing
  references_ = references;
  references_.defineIn(*context_);
}

std::string_view ConsoleSession::enterInto(History& history, std::string_view line) {
  history.reserveNext(AsRead(line).size());
  const LineOutcome outcome = enterLine(line);
  history.add(outcome);  // cannot fail now
  return outcome.ok ? expression_.assignmentTarget() : std::string_view();
}

LineOutcome ConsoleSession::enterLine(std::string_view line) {
  LineOutcome outcome;
  outcome.text = AsRead(line);
  if (outcome.text.empty()) return outcome;
  if (!expression_.compile(outcome.text)) return outcome;
  // Noted before the evaluation, so that nothing is allocated after it has changed a variable.
  const std::string_view assigned = expression_.assignmentTarget();
  const bool noted = !assigned.empty() && variables_.noteAssigned(assigned);
  try {
    outcome.ok = expression_.evaluate();
  } catch (...) {
    if (noted) variables_.withdraw(assigned);
    throw;
  }
  if (outcome.ok) outcome.value = expression_.result();
  else if (noted) variables_.withdraw(assigned);
  return outcome;
}

}  // namespace corvane
