// The expression engine on arbitrary bytes: the whole input as one line (evaluated value by value
// and in a batch), then as console lines sharing one context, checked against the guarantees
// callers rely on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_session.h"
#include "console/history.h"
#include "console/result_text.h"
#include "engine/builtins.h"
#include "engine/eval_context.h"
#include "engine/expression.h"
#include "engine/reference.h"
#include "fuzz_check.h"
#include "reference_evaluator.h"
#include "reference_grammar.h"
#include "text/field_rules.h"

namespace {

using corvane::EvalContext;
using corvane::Expression;
using corvane::LineOutcome;
using corvane::TokenKind;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Equal bit for bit, except that any two NaNs count as the same (their sign and payload depend
// on how an operation is carried out, and nothing shows them).
bool SameValue(double a, double b) { return (std::isnan(a) && std::isnan(b)) || SameBits(a, b); }

// Values the plotters set x to: ordinary, signed zeros, huge, tiny, infinite, not a number.
constexpr double kSampleValues[] = {0, -0.0, 2, -7.5, 1e300, -1e-300, HUGE_VAL, -HUGE_VAL, NAN};

// The "  %f" text by the C library with a buffer large enough for any double.
std::string ReferenceResultText(const LineOutcome& outcome) {
  if (outcome.text.empty()) return "";
  if (!outcome.ok) return " Error";
  if (!std::isfinite(outcome.value)) return "  NaN";
  char text[512];
  const int length = std::snprintf(text, sizeof text, "  %f", outcome.value);
  FUZZ_CHECK(length > 0 && length < static_cast<int>(sizeof text), "reference buffer too small");
  return text;
}

void CheckResultText(const LineOutcome& outcome) {
  const std::string text = corvane::ResultText(outcome);
  const std::string expected = ReferenceResultText(outcome);
  FUZZ_CHECK(text == expected, "value %.17g: result text \"%s\", the C library writes \"%s\"",
             outcome.value, text.c_str(), expected.c_str());
  if (outcome.ok && std::isfinite(outcome.value) && !outcome.text.empty()) {
    // Complete: the text reads back to the value rounded to six decimals.
    const double back = std::strtod(text.c_str(), nullptr);
    const double magnitude = std::fabs(outcome.value);
    const double ulp = std::nextafter(magnitude, HUGE_VAL) - magnitude;
    FUZZ_CHECK(std::fabs(back - outcome.value) <= 5e-7 + 4 * ulp,
               "result text \"%s\" does not read back as %.17g", text.c_str(), outcome.value);
  }
}

bool IsAssignment(const Expression& expression) {
  const auto& postfix = expression.postfix();
  return !postfix.empty() && postfix.back().kind == TokenKind::Operator && postfix.back().text == "=";
}

struct LineRun {
  LineOutcome outcome;  // what the console records
  bool compiled = false;
};

// One line compiled and (only after a successful compile) evaluated, with every guarantee checked.
LineRun RunLine(EvalContext& context, Expression& expression, const std::string& text) {
  LineOutcome outcome{text, false, 0};
  const bool compiled = expression.compile(text);
  FUZZ_CHECK(expression.result() == 0, "result is %.17g right after compile", expression.result());
  if (!compiled) return {outcome, false};  // a failed compile is never evaluated

  const auto& tokens = expression.tokens();
  FUZZ_CHECK(!tokens.empty() && tokens.size() <= corvane::kMaxTokens && tokens.back().kind == TokenKind::End,
             "a compiled text has %zu tokens", tokens.size());

  const bool assignment = IsAssignment(expression);
  const std::string target = assignment ? expression.postfix().front().text : "";
  const bool targetIsName = assignment && expression.postfix().front().kind == TokenKind::Name;
  // Only a function's name is refused, and only where no variable has it too (pi is both).
  const bool targetIsFunction =
      targetIsName && context.findFunction(target) != nullptr && context.findVariable(target) == nullptr;

  outcome.ok = expression.evaluate();
  const double result = expression.result();
  if (!outcome.ok) {
    // Only an assignment refused for a function's name keeps its computed value.
    FUZZ_CHECK(result == 0 || targetIsFunction, "failed evaluation of \"%s\" left result %.17g",
               text.c_str(), result);
    if (targetIsFunction) FUZZ_CHECK(context.findVariable(target) == nullptr, "variable %s created", target.c_str());
    return {outcome, true};
  }
  outcome.value = result;
  if (assignment) {
    FUZZ_CHECK(targetIsName && !targetIsFunction, "assignment to \"%s\" succeeded", target.c_str());
    const corvane::Symbol* stored = context.findVariable(target);
    FUZZ_CHECK(stored && SameBits(stored->value, result), "assigned %.17g, variable %s holds %.17g", result,
               target.c_str(), stored ? stored->value : 0.0);
  } else {
    // Same postfix, same variables: same outcome, bit for bit.
    const bool again = expression.evaluate();
    FUZZ_CHECK(again && SameBits(expression.result(), result), "second evaluation of \"%s\" differs",
               text.c_str());
  }
  return {outcome, true};
}

// The engine's last evaluation against the reference evaluator on a twin context, one that has
// seen the same variables; the reference updates the twin as the engine updated its own.
void CheckAgainstReference(const Expression& expression, bool ok, EvalContext& twin, const char* what) {
  const fuzz::ReferenceOutcome reference = fuzz::EvaluateReference(expression.postfix(), twin);
  FUZZ_CHECK(ok == reference.ok && SameValue(expression.result(), reference.result),
             "%s: the engine gives (%d, %.17g), the reference evaluator (%d, %.17g)", what, ok,
             expression.result(), reference.ok, reference.result);
}

EvalContext& WithBuiltins(EvalContext& context) {
  corvane::registerBuiltins(context);
  return context;
}

// Variables created after the compile must be found by the next evaluation of the same
// Expression, exactly as by an Expression compiled after they exist.
void CheckLateVariables(EvalContext& context, EvalContext& twin, Expression& expression, const std::string& text) {
  double value = 1.25;
  for (const corvane::Token& token : expression.postfix()) {
    const bool missing = !context.findVariable(token.text) && !context.findFunction(token.text);
    if (token.kind != TokenKind::Name || !missing) continue;
    context.setVariable(token.text, value);
    twin.setVariable(token.text, value);
    value = value * -3 + 0.5;
  }
  const bool ok = expression.evaluate();
  CheckAgainstReference(expression, ok, twin, "after new variables");
  Expression fresh(context);
  FUZZ_CHECK(fresh.compile(text), "\"%s\" compiled once, not twice", text.c_str());
  const bool freshOk = fresh.evaluate();
  FUZZ_CHECK(ok == freshOk && SameBits(expression.result(), fresh.result()),
             "\"%s\" after new variables: (%d, %.17g), compiled afresh: (%d, %.17g)", text.c_str(), ok,
             expression.result(), freshOk, fresh.result());
}

// A batch over x gives what one evaluation per value gives, and leaves the context and the result
// as they leave them. Two twin contexts start alike (with the reference f where one is given); one
// evaluates value by value, one in a batch long enough to span several blocks.
void CheckBatch(const std::string& text, const corvane::Reference* f = nullptr) {
  EvalContext single, batch;
  WithBuiltins(single).setVariable("y", -0.75);
  WithBuiltins(batch).setVariable("y", -0.75);
  if (f) {
    single.defineReference("f", *f);
    batch.defineReference("f", *f);
  }
  Expression one(single), many(batch);
  if (!one.compile(text)) return;
  FUZZ_CHECK(many.compile(text), "\"%s\" compiled once, not twice", text.c_str());
  std::vector<double> values;
  for (int round = 0; round < 15; ++round) {
    for (double x : kSampleValues) values.push_back(x * (round + 1));
  }
  std::vector<double> results(values.size());
  const bool batchOk = many.evaluateBatch("x", values, results);
  for (std::size_t i = 0; i < values.size(); ++i) {
    single.setVariable("x", values[i]);
    const bool ok = one.evaluate();
    FUZZ_CHECK(ok == batchOk && SameValue(one.result(), results[i]),
               "\"%s\" at x = %.17g: evaluated alone (%d, %.17g), in a batch (%d, %.17g)", text.c_str(), values[i],
               ok, one.result(), batchOk, results[i]);
  }
  FUZZ_CHECK(SameValue(one.result(), many.result()), "\"%s\": result %.17g after the evaluations, %.17g after the batch",
             text.c_str(), one.result(), many.result());
  std::vector<std::string> names = {"x", "y"};
  for (const corvane::Token& token : one.postfix()) names.push_back(token.text);
  for (const std::string& name : names) {
    const corvane::Symbol* a = single.findVariable(name);
    const corvane::Symbol* b = batch.findVariable(name);
    FUZZ_CHECK((a == nullptr) == (b == nullptr) && (!a || SameValue(a->value, b->value)),
               "\"%s\": variable %s differs after the batch", text.c_str(), name.c_str());
  }
}

// Calling an equation gives what it gives typed in place, bit for bit (a text that calls f itself
// aside: its call would be its own).
void CheckCallAsTyped(const std::string& text, const corvane::Reference& f) {
  if (text.find('f') != std::string::npos) return;
  EvalContext typed, called;
  WithBuiltins(typed).setVariable("y", -0.75);
  WithBuiltins(called).setVariable("y", -0.75);
  called.defineReference("f", f);
  Expression direct(typed), call(called);
  // An assignment's value is its right side; assigning is its own matter.
  if (!direct.compile(text) || direct.isAssignment()) return;
  FUZZ_CHECK(call.compile("f(x)"), "f(x) does not compile");
  for (double x : kSampleValues) {
    typed.setVariable("x", x);
    called.setVariable("x", x);
    const bool ok = direct.evaluate(), callOk = call.evaluate();
    FUZZ_CHECK(ok == callOk && SameValue(direct.result(), call.result()),
               "\"%s\" at x = %.17g: typed (%d, %.17g), called as f(x) (%d, %.17g)", text.c_str(), x, ok,
               direct.result(), callOk, call.result());
  }
}

// A text in the grammar gives what the grammar's own reading gives, in radians and in degrees,
// for every sample of x.
void CheckGrammar(const std::string& text) {
  for (const corvane::AngleUnit unit : {corvane::AngleUnit::Radians, corvane::AngleUnit::Degrees}) {
    EvalContext context, twin;
    for (EvalContext* each : {&context, &twin}) {
      corvane::registerBuiltins(*each, unit);
      each->setVariable("y", -0.75);
    }
    Expression expression(context);
    bool compiled = false;
    for (double x : kSampleValues) {
      context.setVariable("x", x);
      twin.setVariable("x", x);
      const fuzz::GrammarOutcome reference = fuzz::GrammarReference(text, twin).evaluate();
      if (!reference.wellFormed) return;
      if (!compiled) FUZZ_CHECK(expression.compile(text), "\"%s\" is in the grammar but does not compile", text.c_str());
      compiled = true;
      const bool ok = expression.evaluate();
      FUZZ_CHECK(ok == reference.ok && SameValue(expression.result(), reference.result),
                 "\"%s\" at x = %.17g, unit %d: the engine gives (%d, %.17g), the grammar (%d, %.17g)", text.c_str(),
                 x, static_cast<int>(unit), ok, expression.result(), reference.ok, reference.result);
    }
  }
}

// The plotters' use: compile once, then set x and evaluate, again and again.
void OneLine(const std::string& text) {
  EvalContext context, twin;
  WithBuiltins(context).setVariable("x", 0.5);
  WithBuiltins(twin).setVariable("x", 0.5);
  Expression expression(context);
  const LineRun run = RunLine(context, expression, text);
  CheckResultText(run.outcome);
  if (!run.compiled) return;
  CheckAgainstReference(expression, run.outcome.ok, twin, "first evaluation");
  if (IsAssignment(expression)) return;
  for (double x : kSampleValues) {
    context.setVariable("x", x);
    twin.setVariable("x", x);
    const bool ok = expression.evaluate();
    CheckAgainstReference(expression, ok, twin, "evaluation with a new x");
  }
  CheckLateVariables(context, twin, expression, text);
}

// The history hands back every line as it was added, newest first, bit for bit.
void CheckHistory(const corvane::History& history, const std::vector<LineOutcome>& added) {
  FUZZ_CHECK(history.size() == added.size(), "history holds %zu of %zu lines", history.size(), added.size());
  corvane::HistoryEntry entry = history.newest();
  for (std::size_t i = added.size(); i-- > 0; entry = entry.older()) {
    const LineOutcome& line = added[i];
    FUZZ_CHECK(entry && entry.text() == line.text && entry.ok() == line.ok && SameBits(entry.value(), line.value),
               "history entry %zu of %zu differs from the line added", i, added.size());
    FUZZ_CHECK(history.text(i) == line.text && history.ok(i) == line.ok && SameBits(history.value(i), line.value),
               "history position %zu differs from the line added", i);
    FUZZ_CHECK(corvane::ResultText(entry.text(), entry.ok(), entry.value()) == corvane::ResultText(line),
               "result text of history entry %zu differs", i);
  }
  FUZZ_CHECK(!entry, "the history walk goes on past its oldest entry");
}

// The console: one session, and beside it the same protocol on one context of our own. Both must
// record the same outcomes, and variables change only by successful assignments.
void ConsoleLines(std::string_view input) {
  corvane::ConsoleSession session;
  EvalContext context, twin;
  Expression expression(WithBuiltins(context));
  WithBuiltins(twin);
  std::map<std::string, double> assigned;
  corvane::History history;
  std::vector<LineOutcome> added;

  while (!input.empty()) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    std::string_view line = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));

    const LineOutcome recorded = session.enterLine(line);
    line = line.substr(0, corvane::kLineTextLimit);
    LineOutcome expected{};
    if (!corvane::IsBlankText(line)) {
      CheckGrammar(std::string(line));
      const LineRun run = RunLine(context, expression, std::string(line));
      expected = run.outcome;
      if (run.compiled) CheckAgainstReference(expression, run.outcome.ok, twin, "console line");
    }
    FUZZ_CHECK(recorded.text == expected.text && recorded.ok == expected.ok &&
                   SameBits(recorded.value, expected.value),
               "console recorded (%d, %.17g) for \"%s\", the engine gives (%d, %.17g)", recorded.ok,
               recorded.value, expected.text.c_str(), expected.ok, expected.value);
    CheckResultText(recorded);
    history.add(recorded);
    added.push_back(recorded);

    if (expected.ok && IsAssignment(expression)) assigned[expression.postfix().front().text] = expected.value;
    for (const auto& [name, value] : assigned) {
      const corvane::Symbol* now = session.context().findVariable(name);
      FUZZ_CHECK(now && SameBits(now->value, value), "console variable %s is %.17g, last assigned %.17g",
                 name.c_str(), now ? now->value : 0.0, value);
    }
  }
  CheckHistory(history, added);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  OneLine(input);
  CheckGrammar(input);  // each console line is checked below too
  CheckBatch(input);
  // The input as an equation called by reference, and its exact derivatives.
  if (const std::optional<corvane::Reference> f = corvane::MakeReference(input, "x")) {
    for (const char* call : {"f(x)", "f'(x)", "f''(x)", "f'(f(x)*2)"}) CheckBatch(call, &*f);
    CheckCallAsTyped(input, *f);
  }
  ConsoleLines(input);
  // Any bit pattern as a console value.
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    CheckResultText({"v", true, value});
  }
  return 0;
}
