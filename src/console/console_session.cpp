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

}  // namespace

ConsoleSession::ConsoleSession() : expression_(context_) { registerBuiltins(context_); }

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
