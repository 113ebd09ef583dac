#include "console/console_session.h"

#include "engine/builtins.h"
#include "text/field_rules.h"

namespace corvane {

ConsoleSession::ConsoleSession() : expression_(context_) { registerBuiltins(context_); }

LineOutcome ConsoleSession::enterLine(std::string_view line) {
  line = line.substr(0, kLineTextLimit);
  LineOutcome outcome;
  if (IsBlankText(line)) return outcome;
  outcome.text = line;
  outcome.ok = expression_.compile(outcome.text) && expression_.evaluate();
  if (outcome.ok) outcome.value = expression_.result();
  return outcome;
}

}  // namespace corvane
