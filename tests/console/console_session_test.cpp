/*
 * Tests the console session from typed line to displayed rows, stored history and shared
 * variables. Table tests feed several lines to one session, so a row can depend on the rows before
 * it. Other tests switch the angle unit, call plotted equations or make allocations fail, then
 * look at what the session kept.
 */
#include "console/console_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/history.h"
#include "failing_allocation.h"
#include "text/field_rules.h"

namespace corvane {
namespace {

struct Row {
  std::string line;
  std::string text;    // first history row
  std::string result;  // second history row
};

// Enters the lines one after another into one session and checks both rows of each.
void ExpectSession(const std::vector<Row>& rows) {
  // One session serves the whole table, so the order of the rows matters.
  ConsoleSession session;
  for (const Row& row : rows) {
    const LineOutcome outcome = session.enterLine(row.line);
    EXPECT_EQ(outcome.text, row.text) << row.line;
    // The line is printed on a mismatch, since the loop would otherwise not tell which row failed.
    EXPECT_EQ(ResultText(outcome), row.result) << row.line;
  }
}

TEST(ConsoleSession, VariablesPersistFromLineToLine) {
  ExpectSession({
      {"a=2", "a=2", "  2.000000"},
      {"a*3", "a*3", "  6.000000"},
      {"a=5", "a=5", "  5.000000"},
      {"a*3", "a*3", "  15.000000"},
  });
}

// An unassigned x or t is an error, while pi and e have values from the start. Assigning e
// replaces its value for later lines.
TEST(ConsoleSession, NothingIsPredefinedButTheFunctionsAndConstants) {
  ExpectSession({
      {"x", "x", " Error"},
      {"t", "t", " Error"},
      {"pi", "pi", "  3.141593"},
      {"e", "e", "  2.718282"},
      {"e=2", "e=2", "  2.000000"},
      {"e", "e", "  2.000000"},
      {"x = 3", "x = 3", "  3.000000"},
      {"x*2", "x*2", "  6.000000"},
      {"x = x + 1", "x = x + 1", "  4.000000"},
      {"pi()", "pi()", "  3.141593"},
      {"sin(0)", "sin(0)", "  0.000000"},
  });
}

// The last b still reads 1, so neither failed assignment to it took effect. The same goes for
// function names: cos(0) still gives 1 after "cos = 3".
TEST(ConsoleSession, AFailingLineLeavesTheVariablesAlone) {
  ExpectSession({
      {"b=1", "b=1", "  1.000000"},
      {"b=b+c", "b=b+c", " Error"},
      {"b=b=2", "b=b=2", " Error"},
      {"b", "b", "  1.000000"},
      {"sin = 1", "sin = 1", " Error"},
      {"sin", "sin", " Error"},
      {"cos = 3", "cos = 3", " Error"},
      {"cos(0)", "cos(0)", "  1.000000"},
  });
}

// A line of white space is stored as empty text, not as typed. A CR after a number is not stripped
// here and makes the line an error.
TEST(ConsoleSession, BlankLinesBecomeEmptyEntriesAndAreNotEvaluated) {
  ExpectSession({
      {"", "", ""},
      {"   ", "", ""},
      {" \t\r\v\f", "", ""},
      {"  7 ", "  7 ", "  7.000000"},  // kept as typed, not trimmed
      {"1\r", "1\r", " Error"},
  });
}

// Infinities and undefined results share one text, whatever their sign. A large finite value is
// still written out in full.
TEST(ConsoleSession, NonFiniteValuesShowAsNaN) {
  ExpectSession({
      {"1/0", "1/0", "  NaN"},
      {"-1/0", "-1/0", "  NaN"},
      {"0/0", "0/0", "  NaN"},
      {"sqrt(-1)", "sqrt(-1)", "  NaN"},
      {"10^20", "10^20", "  100000000000000000000.000000"},
  });
}

TEST(ConsoleSession, ReadsOnlyTheFirst999Characters) {
  // One "1" and 499 times "+1" make exactly 999 characters and add up to 500. Uncut, the last 1
  // would become 10 and the sum 499 + 10 + 1000 = 1509.
  std::string line = "1";
  while (line.size() < static_cast<std::size_t>(kLineTextLimit)) line += "+1";
  ASSERT_EQ(line.size(), 999u);
  ConsoleSession session;
  const LineOutcome outcome = session.enterLine(line + "0+1000");  // would give 1509
  EXPECT_EQ(outcome.text, line);
  ASSERT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.value, 500);

  // The x is the 1000th character, so the cut leaves only spaces and the line counts as blank.
  const LineOutcome blank = session.enterLine(std::string(999, ' ') + "x");
  EXPECT_EQ(blank.text, "");
  EXPECT_FALSE(blank.ok);
}

TEST(ConsoleSession, ChangesTheAngleUnitKeepingTheVariables) {
  ConsoleSession session;
  EXPECT_EQ(ResultText(session.enterLine("sin(90)")), "  0.893997");
  ASSERT_TRUE(session.enterLine("a = 90").ok);
  // pi is a constant that a context starts with, so reading 4 after the switch shows that the
  // user's value was carried over, not reset.
  ASSERT_TRUE(session.enterLine("pi = 4").ok);
  session.setAngleUnit(AngleUnit::Degrees);
  EXPECT_EQ(session.angleUnit(), AngleUnit::Degrees);
  EXPECT_EQ(ResultText(session.enterLine("sin(a)")), "  1.000000");
  EXPECT_EQ(ResultText(session.enterLine("pi")), "  4.000000");
  EXPECT_EQ(ResultText(session.enterLine("arcsin(1)")), "  90.000000");
  session.setAngleUnit(AngleUnit::Radians);
  EXPECT_EQ(ResultText(session.enterLine("sin(a)")), "  0.893997");
  // This compares the value itself, not its six-decimal text, so cos(180) must be exactly -1 in
  // degrees.
  EXPECT_EQ(ConsoleSession(AngleUnit::Degrees).enterLine("cos(180)").value, -1);
}

// Looks past the result text into the context, where the assigned variable and the built-in
// functions must both be found.
TEST(ConsoleSession, AssignmentsReachTheContext) {
  ConsoleSession session;
  ASSERT_TRUE(session.enterLine("q = 4").ok);
  const Symbol* q = session.context().findVariable("q");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->value, 4);
  EXPECT_NE(session.context().findFunction("arctan2"), nullptr);
}

// Enters line into a session that has entered the lines before, once for every allocation of it
// failing in turn and last with none failing; check sees each outcome: dropped when Enter threw.
void UnderEachFailingAllocation(const std::vector<std::string>& before, const std::string& line,
                                const std::function<void(ConsoleSession&, const History&, bool dropped)>& check) {
  // failing is the index of the allocation to fail. The loop has no fixed end because the number
  // of allocations is not known in advance; it stops after the first round in which none failed.
  for (long failing = 0;; ++failing) {
    SCOPED_TRACE(failing);
    // Each round starts from a fresh session and history, so an earlier failure cannot influence a
    // later one.
    ConsoleSession session;
    History history;
    for (const std::string& earlier : before) session.enterInto(history, earlier);
    bool dropped = false;
    bool happened = false;
    {
      // The inner scope confines the failure to entering the line, keeping it away from the
      // expectations and check, which may allocate themselves. happened() has to be read before
      // the scope ends.
      const test::FailingAllocation failure(failing);
      try {
        session.enterInto(history, line);
      } catch (const std::bad_alloc&) {
        dropped = true;
      }
      happened = failure.happened();
    }
    // An injected failure must surface as an exception: one that is swallowed, or an exception
    // without a failure, breaks this equality.
    EXPECT_EQ(dropped, happened);
    EXPECT_EQ(history.size(), before.size() + (dropped ? 0 : 1));
    check(session, history, dropped);
    if (!happened) break;  // every allocation of the line has had its turn
  }
}

// Whichever allocation of Enter fails, the line is either stored with its effect or dropped with
// none: room for the entry is made before the line can change a variable.
TEST(ConsoleSession, ALineThatCannotBeStoredChangesNoVariable) {
  UnderEachFailingAllocation({"total=2"}, "total = total + 1000000000000", [](ConsoleSession& session, const History&, bool dropped) {
    // Reading total back tells the two outcomes apart: 2 if the line was dropped, 2 +
    // 1000000000000 if it was stored.
    EXPECT_EQ(ResultText(session.enterLine("total")), dropped ? "  2.000000" : "  1000000000002.000000");
  });
}

// And a first assignment is shared exactly when its line is stored.
TEST(ConsoleSession, ALineThatCannotBeStoredSharesNoVariable) {
  UnderEachFailingAllocation({}, "fresh_variable_name = 2", [](ConsoleSession& session, const History&, bool dropped) {
    EXPECT_EQ(session.variables().value("fresh_variable_name") == 2, !dropped);
    EXPECT_EQ(session.variables().names().size(), dropped ? 0u : 1u);
  });
}

// What the lines assign becomes the shared variables the equations see; a failed line adds none.
TEST(ConsoleSession, AssignedVariablesAreShared) {
  ConsoleSession session;
  History history;
  // enterInto returns the name that was assigned, and an empty string for a plain expression or a
  // failed line.
  const struct { const char* line; const char* assigned; } lines[] = {
      {"b = 2", "b"}, {"a = b*3", "a"}, {"b*5", ""}, {"c = nothing", ""}, {"sin = 1", ""}, {"b = 4", "b"}};
  for (const auto& l : lines) EXPECT_EQ(session.enterInto(history, l.line), l.assigned) << l.line;
  EXPECT_EQ(session.variables().names(), (NameSet{"a", "b"}));
  // a was computed while b was 2, so it stays 6 after b becomes 4: assignments store values, not
  // formulas.
  EXPECT_EQ(session.variables().value("a"), 6);
  EXPECT_EQ(session.variables().value("b"), 4);
  EXPECT_TRUE(session.variables().set("d", 1.5));
  EXPECT_EQ(ResultText(session.enterLine("d*2")), "  3.000000");
  // A new angle unit takes a new context: the shared variables are its variables.
  session.setAngleUnit(AngleUnit::Degrees);
  // d changes after the switch, so 7 + 6 = 13 can only come from reading the shared variable
  // itself, not a copy taken when the unit changed.
  EXPECT_TRUE(session.variables().set("d", 7));
  EXPECT_EQ(ResultText(session.enterLine("d+a")), "  13.000000");
  EXPECT_EQ(session.variables().value("a"), 6);
}

// The constants every context starts with are no variable of the user's until assigned.
TEST(ConsoleSession, TheConstantsAreSharedOnlyOnceAssigned) {
  ConsoleSession session;
  History history;
  // Reading the constants must not turn them into shared variables; the assignment further down
  // does so for e alone.
  session.enterInto(history, "pi*e");
  EXPECT_TRUE(session.variables().names().empty());
  EXPECT_TRUE(UndefinedNames(GraphMode::Rectangular, std::vector<std::string>{"pi*x+e"}, &session.variables()).empty());
  EXPECT_EQ(session.enterInto(history, "e=3"), "e");
  EXPECT_EQ(session.variables().names(), NameSet{"e"});
  EXPECT_EQ(session.variables().value("e"), 3);
}

TEST(ConsoleSession, EnterAddsTheLineAsTheNewestEntry) {
  ConsoleSession session;
  History history;
  for (const char* line : {"a=2", "   ", "a*3", "nothing"}) session.enterInto(history, line);
  ASSERT_EQ(history.size(), 4u);
  // Two rows per entry, so the entry at position 2 has its text at index 4 and its result at index
  // 5.
  const std::vector<std::string> rows = {"a=2", "  2.000000", "", "", "a*3", "  6.000000",
                                         "nothing", " Error"};
  for (std::size_t position = 0; position < history.size(); ++position) {
    EXPECT_EQ(history.text(position), rows[2 * position]);
    EXPECT_EQ(ResultText(history.text(position), history.ok(position), history.value(position)),
              rows[2 * position + 1]);
  }
}

TEST(ConsoleSession, LinesCallTheEquationsAsLastPlotted) {
  ConsoleSession session;
  auto result = [&session](const char* line) { return ResultText(session.enterLine(line)); };
  EXPECT_EQ(result("y1(3)"), " Error") << "nothing plotted yet";
  // The texts fill the slots in order, so y1 is x^2 and y3 is y1'(x)+k. With k = 1, y3(2) is 2*2 +
  // 1 = 5, which is why k is assigned before that call.
  session.setReferences(EquationReferences(GraphMode::Rectangular, {"x^2", "", "y1'(x)+k"}));
  EXPECT_EQ(result("y1(3)"), "  9.000000");
  EXPECT_EQ(result("y1'(3)"), "  6.000000");
  EXPECT_EQ(result("y1''(3)"), "  2.000000");
  EXPECT_EQ(result("k=1"), "  1.000000");
  EXPECT_EQ(result("y3(2)"), "  5.000000") << "the equation reads the console's variables";
  EXPECT_EQ(result("y2(3)"), " Error") << "an empty slot";
  EXPECT_EQ(result("y1"), " Error") << "without parentheses it is a variable's name";
  session.setAngleUnit(AngleUnit::Degrees);
  EXPECT_EQ(result("y1(3)"), "  9.000000") << "a new unit keeps the equations";
  // New references replace the old ones, so y1 stops working although the same text is passed.
  session.setReferences(EquationReferences(GraphMode::Polar, {"x^2"}));
  EXPECT_EQ(result("y1(3)"), " Error") << "the curve modes have no references";
}

}  // namespace
}  // namespace corvane
