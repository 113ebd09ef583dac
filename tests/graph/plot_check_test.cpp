// The checks of the plot command.
#include "graph/plot_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace corvane {
namespace {

using Texts = std::array<std::string, kEquationSlots>;

TEST(ModeVariable, ByMode) {
  EXPECT_STREQ(ModeVariable(GraphMode::Rectangular), "x");
  EXPECT_STREQ(ModeVariable(GraphMode::Parametric), "t");
  EXPECT_STREQ(ModeVariable(GraphMode::Polar), "t");
}

// The variable of another mode is unknown, so "t" fails in rectangular mode and "x" in the other
// two. The result is compared just for the cases that succeed; what a failed call leaves in it is
// not fixed here.
TEST(TestEquation, EvaluatesWithTheModesVariable) {
  const struct { GraphMode mode; const char* text; double value; bool ok; double result; } cases[] = {
      {GraphMode::Rectangular, "x+1", 2, true, 3},  {GraphMode::Parametric, "t*t", 3, true, 9},
      {GraphMode::Polar, "t", -4, true, -4},        {GraphMode::Rectangular, "t", 0, false, 0},
      {GraphMode::Parametric, "x", 0, false, 0},    {GraphMode::Polar, "x", 0, false, 0},
      {GraphMode::Rectangular, "(1+2))", 0, false, 0}, {GraphMode::Rectangular, "y =", 0, false, 0},
      {GraphMode::Rectangular, "sin = 1", 0, false, 0}};
  for (const auto& c : cases) {
    double result = -99;
    EXPECT_EQ(TestEquation(c.mode, c.text, c.value, result), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(result, c.result) << c.text;
    }
  }
}

// A pole or a gap in the domain at the tested value must not reject an equation that can still be
// plotted elsewhere.
TEST(TestEquation, ValuesThatAreNotFinitePass) {
  double result = 0;
  EXPECT_TRUE(TestEquation(GraphMode::Rectangular, "1/x", 0, result));
  EXPECT_TRUE(std::isinf(result));
  EXPECT_TRUE(TestEquation(GraphMode::Rectangular, "sqrt(x-1)", 0, result));
  EXPECT_TRUE(std::isnan(result));
}

// The second call does not know the variable that the first one assigned, so an equation cannot
// pass a check thanks to an earlier one.
TEST(TestEquation, AssignmentsDoNotSurvive) {
  double result = 0;
  EXPECT_TRUE(TestEquation(GraphMode::Rectangular, "a = 2", 0, result));
  EXPECT_FALSE(TestEquation(GraphMode::Rectangular, "a", 0, result));
}

// The texts are changed in place: a slot holding nothing but white space, vertical tabs and form
// feeds included, becomes empty, while the other slots keep their text and position.
TEST(CheckEquations, BlankTextsAreEmptiedAndSkipped) {
  Texts texts = {"  ", "\t", "sin(x)", "", " \r\n\v\f", "", "", "x"};
  EXPECT_EQ(CheckEquations(GraphMode::Rectangular, texts), std::nullopt);
  EXPECT_EQ(texts, (Texts{"", "", "sin(x)", "", "", "", "", "x"}));
}

TEST(CheckEquations, AllEmptyIsAccepted) {
  Texts texts{};
  EXPECT_EQ(CheckEquations(GraphMode::Parametric, texts), std::nullopt);
}

// Slots 2 and 3 both fail, since "t" is unknown in rectangular mode, and the lower one is
// reported. The message quotes the text untrimmed, hence the two spaces before the t.
TEST(CheckEquations, FirstFailingSlotIsReportedAsTyped) {
  Texts texts = {"x", "", " t ", "t", "", "", "", ""};
  const auto message = CheckEquations(GraphMode::Rectangular, texts);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, "Unable to evaluate the expression  t ");
  EXPECT_EQ(message->caption, "Error in expression");
}

TEST(CheckEquations, ParametricPairs) {
  Texts half = {"cos(t)", "", "", "", "", "", "", ""};
  auto message = CheckEquations(GraphMode::Parametric, half);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, "Parametric equations must be in pairs");
  EXPECT_EQ(message->caption, "Error");

  // Slots pair up as 0 and 1, 2 and 3, and so on, so slot 7 filled without slot 6 is a half pair
  // too.
  Texts secondHalf = {"", "", "", "", "", "", "", "t"};
  EXPECT_TRUE(CheckEquations(GraphMode::Parametric, secondHalf));

  Texts laterPair = {"", "", "cos(t)", "sin(t)", "", "", "", ""};
  EXPECT_EQ(CheckEquations(GraphMode::Parametric, laterPair), std::nullopt);

  // Half pairs are fine outside the parametric mode.
  Texts polar = {"t", "", "", "", "", "", "", ""};
  EXPECT_EQ(CheckEquations(GraphMode::Polar, polar), std::nullopt);
}

// Slot 0 already lacks its partner, yet the bad expression in slot 2 wins. The expressions of all
// slots are thus checked before any pair is.
TEST(CheckEquations, ExpressionErrorsComeBeforePairingErrors) {
  Texts texts = {"t", "", "x", "t", "", "", "", ""};
  const auto message = CheckEquations(GraphMode::Parametric, texts);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, "Unable to evaluate the expression x");
}

// Here a bad slot is emptied and the rest are kept, where CheckEquations stops with a message. In
// parametric mode a pair stands or falls together: "t" with "x" loses both halves, because "x"
// does not evaluate there.
TEST(PlottableEquations, LeaveOutWhatNoLongerCompilesWithoutAMessage) {
  const struct {
    GraphMode mode;
    Texts restored;
    Texts plotted;
  } cases[] = {
      {GraphMode::Rectangular,
       {"sin(x)", "sin(", "  ", "t", "x^2", "", "nosuch(x)", "1/x"},
       {"sin(x)", "", "", "", "x^2", "", "", "1/x"}},
      {GraphMode::Polar, {"t", "x", "", "", "", "", "", "2"}, {"t", "", "", "", "", "", "", "2"}},
      // Pairs: whole, missing a half, with a half that fails, and one made only of blanks.
      {GraphMode::Parametric,
       {"cos(t)", "sin(t)", "t", "", "t", "x", " ", "\t"},
       {"cos(t)", "sin(t)", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlottableEquations(c.mode, c.restored), c.plotted) << GraphModeNumber(c.mode);
  }
}

}  // namespace
}  // namespace corvane
