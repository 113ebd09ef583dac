// Variables shared with the console: what the equations see of them, which names an equation
// reads, and when a change replots.
#include "graph/shared_variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "graph/integral_area.h"
#include "graph/key_points.h"
#include "graph/plot_check.h"
#include "graph/trace_cursor.h"
#include "graph/value_table.h"
#include "canvas_pixels.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;
using Texts = std::array<std::string, kEquationSlots>;

// A console's context and the variables shared from it.
struct Console {
  // The body runs after both members exist. The context must stay declared before the variables,
  // since members are initialised in declaration order and the variables are built from it.
  Console() { registerBuiltins(context); }
  EvalContext context;
  SharedVariables variables{context};
};

// Both canvases must have the same size: the number of pixels compared comes from the first one
// alone. The cast makes the product a std::size_t instead of an int.
bool SamePicture(const Canvas& a, const Canvas& b) {
  return std::equal(a.pixels(), a.pixels() + std::size_t(a.width()) * a.height(), b.pixels());
}

TEST(SharedVariables, SetDefinesInTheConsolesContextAndRefusesFunctionNames) {
  Console console;
  EXPECT_TRUE(console.variables.set("b", 2));
  EXPECT_TRUE(console.variables.set("a", 1));
  // Setting a shared name again succeeds and replaces its value, while the set of names keeps a
  // single b.
  EXPECT_TRUE(console.variables.set("b", 5));
  EXPECT_FALSE(console.variables.set("sin", 1));
  EXPECT_EQ(console.variables.names(), (NameSet{"a", "b"}));
  ASSERT_NE(console.context.findVariable("b"), nullptr);
  EXPECT_EQ(console.context.findVariable("b")->value, 5);
  EXPECT_EQ(console.variables.value("b"), 5);
  EXPECT_EQ(console.variables.value("c"), std::nullopt);
  // A refused name must leave no trace, so sin does not turn up as a variable in the console's
  // context either.
  EXPECT_EQ(console.context.findVariable("sin"), nullptr);
}

TEST(SharedVariables, AContextOwnVariableIsNotSharedUntilNoted) {
  Console console;
  console.context.setVariable("q", 3);
  EXPECT_EQ(console.variables.value("q"), std::nullopt);
  // noteAssigned reports whether the name is newly shared: true the first time, false once it is
  // already there. It takes no value, because the 3 is read from the context.
  EXPECT_TRUE(console.variables.noteAssigned("q"));
  EXPECT_FALSE(console.variables.noteAssigned("q"));
  EXPECT_EQ(console.variables.value("q"), 3);
  console.variables.withdraw("q");
  EXPECT_TRUE(console.variables.names().empty());
}

// x is always the plotting variable, and t in the curve modes: the console's never reach a plot.
TEST(SharedVariables, PlotContextsGetAllButTheirPlottingVariables) {
  Console console;
  for (const char* name : {"a", "x", "t"}) console.variables.set(name, 7);
  // The flags tell whether the plot's context may hold the console's x and t. In rectangular mode
  // t is an ordinary name and is passed on; a polar or parametric plot holds back both.
  const struct { GraphMode mode; bool x, t; } cases[] = {
      {GraphMode::Rectangular, false, true}, {GraphMode::Parametric, false, false}, {GraphMode::Polar, false, false}};
  for (const auto& c : cases) {
    EvalContext plot;
    PreparePlotContext(plot, c.mode, AngleUnit::Radians, &console.variables);
    ASSERT_NE(plot.findVariable("a"), nullptr);
    EXPECT_EQ(plot.findVariable("a")->value, 7);
    EXPECT_EQ(plot.findVariable("x") != nullptr, c.x) << GraphModeNumber(c.mode);
    EXPECT_EQ(plot.findVariable("t") != nullptr, c.t) << GraphModeNumber(c.mode);
    // The plot's context starts empty, so finding sin shows that PreparePlotContext registers the
    // functions as well as copying in the variables.
    EXPECT_NE(plot.findFunction("sin"), nullptr);
  }
}

TEST(SharedVariables, TheCheckAcceptsWhatTheConsoleDefinedAndStillRefusesTheRest) {
  Console console;
  Texts texts{"a*sin(x)"};
  // The check returns the problem it found, or nullopt when there is none. This has to be an
  // ASSERT because the next statement dereferences the result.
  ASSERT_TRUE(CheckEquations(GraphMode::Rectangular, texts, &console.variables));
  EXPECT_EQ(CheckEquations(GraphMode::Rectangular, texts, &console.variables)->text,
            "Unable to evaluate the expression a*sin(x)");
  console.variables.set("a", 2);
  EXPECT_EQ(CheckEquations(GraphMode::Rectangular, texts, &console.variables), std::nullopt);
  // The console's x is no parameter of a polar curve.
  console.variables.set("x", 1);
  Texts polar{"x*t"};
  EXPECT_TRUE(CheckEquations(GraphMode::Polar, polar, &console.variables));
  // A text that cannot be evaluated is blanked in place rather than removed, so the remaining
  // equations keep their slots and with them their colours.
  EXPECT_EQ(PlottableEquations(GraphMode::Rectangular, {"a*x", "b*x"}, &console.variables),
            (Texts{"a*x", ""}));
}

TEST(SharedVariables, CurvesUsingThemDrawAsIfTheValuesWereWritten) {
  Console console;
  console.variables.set("a", 2);
  console.variables.set("x", 100);  // never the plot's x
  // Each entry pairs texts that read a with the same texts where 2 is written out. If the
  // console's x = 100 reached the rectangular plot, a*sin(x) would be a flat line and the pictures
  // would differ.
  const struct { GraphMode mode; Texts with, written; } cases[] = {
      {GraphMode::Rectangular, {"a*sin(x)", "x/a"}, {"2*sin(x)", "x/2"}},
      {GraphMode::Parametric, {"a*cos(t)", "sin(t)*a"}, {"2*cos(t)", "sin(t)*2"}},
      {GraphMode::Polar, {"a+t/4"}, {"2+t/4"}}};
  for (const auto& c : cases) {
    GraphFixture shared, plain;
    shared.graph.options.graphMode = plain.graph.options.graphMode = c.mode;
    shared.graph.sharedVariables = &console.variables;
    shared.graph.equationTexts = c.with;
    plain.graph.equationTexts = c.written;
    shared.graph.Replot();
    plain.graph.Replot();
    EXPECT_TRUE(SamePicture(shared.canvas, plain.canvas)) << GraphModeNumber(c.mode);
    // Two blank canvases would also compare equal, so at least some of the first curve's colour
    // must be there.
    EXPECT_FALSE(test::PixelsOf(shared.canvas, test::kRed).empty()) << GraphModeNumber(c.mode);
  }
}

TEST(SharedVariables, TraceAndKeyPointsSeeThemToo) {
  Console console;
  console.variables.set("a", 2);
  GraphFixture f;
  f.graph.sharedVariables = &console.variables;
  f.graph.equationTexts[0] = "a*x-4";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.StartOn(f.graph, 0, 1, 1, 1));
  // With a = 2 the line is 2*x - 4: at x = 1 it gives -2 with slope 2, and its root, looked for
  // below, is at x = 2.
  EXPECT_EQ(cursor.Readout(f.graph), "y1:  x = 1   y = -2   dy/dx = 2");
  const KeyPoints found = FindKeyPoints(f.graph);
  EXPECT_TRUE(std::any_of(found.points.begin(), found.points.end(),
                          [](const KeyPoint& p) { return p.kind == KeyPointKind::Root && p.x == 2; }));
  ValueTable table(f.graph);
  std::vector<double> row;
  table.Rows(3, 1, 0, 1, row);
  // A row holds the parameter followed by the curve's value: 2 * 3 - 4 = 2.
  EXPECT_EQ(row, (std::vector<double>{3, 2}));
  // The antiderivative x^2 - 4*x gives 4 - 8 = -4 at 2 and 0 at 0. The area below the axis counts
  // as negative.
  EXPECT_NEAR(IntegrateCurve(f.graph, 0, 0, 2).value, -4, 1e-12) << "a*x-4 from 0 to 2 with a = 2";
  // In the curve modes the table has them too.
  f.graph.options.graphMode = GraphMode::Polar;
  f.graph.equationTexts[0] = "a*t";
  ValueTable polar(f.graph);
  polar.Rows(1.5, 1, 0, 1, row);
  // The vector still held the rectangular row, so this also shows that Rows replaces the contents
  // instead of appending. The value is 2 * 1.5 = 3.
  EXPECT_EQ(row, (std::vector<double>{1.5, 3}));
}

// An equation's assignment stays in its own plot: the console and the other curves keep theirs.
TEST(SharedVariables, AnAssignmentInAnEquationAssignsInThatPlotsContextOnly) {
  Console console;
  console.variables.set("a", 3);
  GraphFixture shared, plain;
  shared.graph.sharedVariables = &console.variables;
  // An assignment has the assigned value, so the first slot draws x/2. The second must still be
  // the constant 3; if the slots shared one context, it would see the last x/2 assigned by the
  // first.
  shared.graph.equationTexts = {"a = x/2", "a"};
  plain.graph.equationTexts = {"x/2", "3"};
  shared.graph.Replot();
  plain.graph.Replot();
  EXPECT_TRUE(SamePicture(shared.canvas, plain.canvas));
  EXPECT_EQ(console.variables.value("a"), 3);
}

TEST(ReadNames, TheVariablesATextReads) {
  // A name that is merely assigned is not read, so k = 2*x gives x alone, while k = k + x reads k
  // too. A name followed by parentheses is a call and is left out, but a bare sin counts. Case
  // matters: Ab and ab are two names.
  const struct { const char* text; NameSet names; } cases[] = {
      {"a*sin(x)", {"a", "x"}},  {"k = 2*x", {"x"}},       {"k = k + x", {"k", "x"}},
      {"pi()*r^2", {"r"}},       {"sin", {"sin"}},         {"3", {}},
      {"a.b", {}},                {"Ab*ab", {"Ab", "ab"}}};
  for (const auto& c : cases) EXPECT_EQ(ReadNames(c.text), c.names) << c.text;
}

TEST(UndefinedNames, WhatNothingDefinesForTheMode) {
  Console console;
  console.variables.set("a", 1);
  console.variables.set("x", 1);
  const std::vector<std::string> texts{"a*x+b", "c*t", "sin+zz", "", "w = 2"};
  // Here t is not the plotting variable and the console has none, so it is reported. The function
  // name sin is not, although ReadNames lists it, and w is assigned without being read.
  EXPECT_EQ(UndefinedNames(GraphMode::Rectangular, texts, &console.variables), (NameSet{"b", "c", "t", "zz"}));
  // As the polar parameter, t drops out of the result. With no shared variables at all, as in the
  // next check, a joins the undefined names.
  EXPECT_EQ(UndefinedNames(GraphMode::Polar, texts, &console.variables), (NameSet{"b", "c", "zz"}));
  EXPECT_EQ(UndefinedNames(GraphMode::Rectangular, texts, nullptr), (NameSet{"a", "b", "c", "t", "zz"}));
}

TEST(ReplotFor, OnlyWhenACurveTheReplotDrawsReadsTheVariable) {
  Console console;
  console.variables.set("a", 1);
  console.variables.set("b", 1);
  GraphFixture f;
  f.graph.sharedVariables = &console.variables;
  f.graph.equationTexts = {"a*x", "b*x"};
  // Bit n hides slot n, so b*x is stored but not drawn, and a change of b must not replot.
  f.graph.hiddenCurves = 1u << 1;
  const struct { const char* variable; bool replots; } cases[] = {
      {"a", true}, {"b", false}, {"x", false}, {"c", false}};
  for (const auto& c : cases) {
    // The host keeps adding to its event list, so without clearing it an earlier replot would show
    // up in the cases that expect no events.
    f.host.clear();
    EXPECT_EQ(f.graph.ReplotFor(std::vector<std::string>{c.variable}), c.replots) << c.variable;
    const std::vector<std::string> events = c.replots ? std::vector<std::string>{"trace Replot", "showGraph"}
                                                      : std::vector<std::string>{};
    EXPECT_EQ(f.host.events, events) << c.variable;
  }
  f.host.clear();
  // One name that is read by a drawn curve is enough, even among others that are not. Here that is
  // a, listed third.
  EXPECT_TRUE(f.graph.ReplotFor(std::vector<std::string>{"x", "b", "a", "c"}));
  EXPECT_EQ(f.host.events, (std::vector<std::string>{"trace Replot", "showGraph"})) << "once for all of them";
  // A parametric pair reads through both its texts; t is its own.
  f.graph.options.graphMode = GraphMode::Parametric;
  // Slots 0 and 1 now form pair 0. Bit 1 of hiddenCurves is still set from above, yet this pair
  // counts as drawn, so the bit does not stand for the y text's slot in this mode.
  f.graph.equationTexts = {"cos(t)", "b*sin(t)"};
  EXPECT_TRUE(f.graph.DrawsCurveUsing("b"));
  EXPECT_FALSE(f.graph.DrawsCurveUsing("t"));
}

}  // namespace
}  // namespace corvane
