// The plot command: its three ways in, its refusals, and the picture it leaves.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

class Plot : public SharedRun {};

TEST_F(Plot, EnterInTheFirstFieldDrawsWhatTheCoreDraws) {
  ASSERT_TRUE(PlotFromStartView(app()));
  // The text goes in through a click and key strokes, and the field is waited on before Enter, so
  // that the plot cannot start on half a formula.
  ASSERT_TRUE(app().clickControl(field::kEquations[0]));
  ASSERT_TRUE(app().typeText("sin(x)"));
  ASSERT_TRUE(app().waitForText(field::kEquations[0], "sin(x)"));

  // Enter alone runs inside traceOf, so the count of one is for that key and not for the typing
  // before it.
  const auto lines = app().traceOf([&] { app().pressKey(VK_RETURN); });

  EXPECT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  // The expected picture is drawn at the size of the live graph; at another size the two images
  // could not match.
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  EXPECT_TRUE(app().graphShows(core.render()));
}

// Enter in any field presses the default button, Plot.
class PlotEnter : public SharedRunWithParam<int> {};

// The equation is entered first and the parameter's field clicked afterwards, so Enter arrives
// while the focus is away from the formula it must plot.
TEST_P(PlotEnter, InAnyFieldPlots) {
  ASSERT_TRUE(PlotFromStartView(app()));
  ASSERT_TRUE(EnterEquations(app(), {"x/2"}));
  ASSERT_TRUE(app().clickControl(GetParam()));

  const auto lines = app().traceOf([&] { app().pressKey(VK_RETURN); });

  EXPECT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = "x/2";
  EXPECT_TRUE(app().graphShows(core.render()));
}

INSTANTIATE_TEST_SUITE_P(Plot, PlotEnter,
                         testing::Values(field::kEquations[7], field::kXMax, field::kYMin));

// One way to give the command: name labels the case, and send runs inside traceOf so that its
// trace lines can be counted.
struct PlotPath {
  const char* name;
  std::function<void(const CorvaneApp&)> send;
};

class PlotPaths : public SharedRunWithParam<PlotPath> {};

TEST_P(PlotPaths, WritePlotOnceAndDrawTheEquation) {
  ASSERT_TRUE(PlotFromStartView(app()));
  ASSERT_TRUE(EnterEquations(app(), {"sin(x)"}));

  const auto lines = app().traceOf([&] { GetParam().send(app()); });

  EXPECT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  EXPECT_TRUE(app().graphShows(core.render()));
}

// The first three go through the menu, accelerator and button helpers; the last presses the keys
// themselves, so it also needs them to be translated into the command.
INSTANTIATE_TEST_SUITE_P(
    Plot, PlotPaths,
    testing::Values(
        PlotPath{"Menu", [](const CorvaneApp& app) { app.menu(menu::kPlot); }},
        PlotPath{"AcceleratorCommand",
                 [](const CorvaneApp& app) { app.accelerator(accelerator::kPlot); }},
        PlotPath{"Button", [](const CorvaneApp& app) { app.button(button::kPlot); }},
        PlotPath{"CtrlT", [](const CorvaneApp& app) { app.pressKey('T', {VK_CONTROL}); }}),
    ByName());

// A plot that is refused shows its box and leaves the picture drawn before.
struct Refusal {
  const char* name;
  // Switches the program, while mode below sets the core that draws the expected picture, so the
  // two must name the same mode.
  int modeCommand;
  GraphMode mode;
  std::vector<std::string> accepted;                   // plotted first
  std::vector<std::pair<int, std::string>> changes;   // then typed before plotting again
  const char* caption;
  const char* message;
  int pointedAt;  // the field that has the focus, its text selected, once the box is closed
};

class PlotRefusals : public SharedRunWithParam<Refusal> {};

// The accepted picture is rendered once and compared twice, before the changes and after the box
// is closed. The first comparison proves that there was a picture to keep.
TEST_P(PlotRefusals, ShowTheirBoxAndKeepThePicture) {
  const Refusal& refusal = GetParam();
  ASSERT_TRUE(ChooseMode(app(), refusal.modeCommand));
  ASSERT_TRUE(PlotFromStartView(app(), refusal.accepted));
  CoreView core(app().graphSize());
  core.graph().options.graphMode = refusal.mode;
  for (std::size_t slot = 0; slot < refusal.accepted.size(); ++slot)
    core.graph().equationTexts[slot] = refusal.accepted[slot];
  const Image accepted = core.render();
  ASSERT_TRUE(app().graphShows(accepted));

  for (const auto& [id, text] : refusal.changes) ASSERT_TRUE(app().setText(id, text));
  app().menu(menu::kPlot);
  const std::optional<MessageBoxWindow> box = app().waitForMessageBox(refusal.caption);
  ASSERT_TRUE(box.has_value()) << "no box with the caption \"" << refusal.caption << "\"";
  EXPECT_EQ(box->text(), refusal.message);
  EXPECT_EQ(box->owner(), app().frame());
  EXPECT_EQ(box->buttons(), std::vector<std::string>{"OK"});
  EXPECT_TRUE(box->showsIcon(IDI_WARNING, kWaitMs));
  // The warning icon has been waited for by now, so the check for the error icon needs no time of
  // its own.
  EXPECT_FALSE(box->showsIcon(IDI_ERROR, 0));
  ASSERT_TRUE(box->pressOk());

  EXPECT_TRUE(app().openMessageBoxes().empty());
  EXPECT_TRUE(app().graphShows(accepted));
  HWND field = app().control(refusal.pointedAt);
  // The focus moves in the other process once the box closes, so it is polled, not read once.
  EXPECT_TRUE(WaitUntil([&] { return app().focus() == field; }, kWaitMs))
      << "the focus is on control " << GetDlgCtrlID(app().focus()) << ", not on " << refusal.pointedAt;
  // With no pointers passed, EM_GETSEL packs the selection's start in the low word and its end in
  // the high word. A field holding "abc" must give 0 and 3; the emptied field of XWithoutY gives 0
  // and 0.
  const auto selection = static_cast<DWORD>(SendMessageA(field, EM_GETSEL, 0, 0));
  EXPECT_EQ(LOWORD(selection), 0) << "selection start";
  EXPECT_EQ(HIWORD(selection), app().text(refusal.pointedAt).size()) << "the text is not selected whole";
}

// Where two fields matter, pointedAt tells which one must be blamed. EmptyYMax also puts "x" in
// kXMin and expects the focus there, not on the empty field; ACycleOfEquations links slots 0 and 1
// and expects the first; AnEmptyEquationCalled blames the calling equation in slot 1, not the
// empty one it calls.
INSTANTIATE_TEST_SUITE_P(
    Plot, PlotRefusals,
    testing::Values(
        Refusal{"EqualXRange", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kXMin, "3"}, {field::kXMax, "3"}}, "Error", "Invalid range", field::kXMin},
        Refusal{"ReversedYRange", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kYMin, "5"}, {field::kYMax, "-5"}}, "Error", "Invalid range", field::kYMin},
        Refusal{"LettersInXMax", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kXMax, "abc"}}, "Error", "Invalid range", field::kXMax},
        Refusal{"TrailingLettersInYMin", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kYMin, "  2.5abc"}}, "Error", "Invalid range", field::kYMin},
        Refusal{"EmptyYMax", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kYMax, ""}, {field::kXMin, "x"}}, "Error", "Invalid range", field::kXMin},
        Refusal{"DecimalCommaWhereTheLocaleHasAPoint", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kXMax, "7,5"}}, "Error", "Invalid range", field::kXMax},
        Refusal{"InfinityWord", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kXMin, "inf"}}, "Error", "Invalid range", field::kXMin},
        Refusal{"LettersInTStop", menu::kParametric, GraphMode::Parametric, {"5*cos(t)", "5*sin(t)"},
                {{field::kTStop, "stop"}}, "Error", "Invalid range", field::kTStop},
        Refusal{"ParameterInRectangularMode", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kEquations[2], "t+1"}}, "Error in expression",
                "Unable to evaluate the expression t+1", field::kEquations[2]},
        Refusal{"XInParametricMode", menu::kParametric, GraphMode::Parametric, {"5*cos(t)", "5*sin(t)"},
                {{field::kEquations[0], "x"}}, "Error in expression",
                "Unable to evaluate the expression x", field::kEquations[0]},
        Refusal{"ACycleOfEquations", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kEquations[0], "y2(x)"}, {field::kEquations[1], "y1'(x)"}}, "Error in expression",
                "Unable to evaluate the expression y2(x)", field::kEquations[0]},
        Refusal{"AnEmptyEquationCalled", menu::kRectangular, GraphMode::Rectangular, {"sin(x)"},
                {{field::kEquations[1], "y3(x)"}}, "Error in expression",
                "Unable to evaluate the expression y3(x)", field::kEquations[1]},
        Refusal{"XWithoutY", menu::kParametric, GraphMode::Parametric, {"5*cos(t)", "5*sin(t)"},
                {{field::kEquations[1], ""}}, "Error", "Parametric equations must be in pairs",
                field::kEquations[1]}),
    ByName());

// A range field takes a number or an expression without variables, shown again in "%f" form.
struct TypedNumber {
  const char* name;
  const char* typed;
  const char* shown;
};

class PlotRangeTexts : public SharedRunWithParam<TypedNumber> {};

// A change of range alone is expected to trace "Replot", where the tests above that enter an
// equation expect "Plot". The field is read after the plot, which is when the typed text must have
// given way to the fixed form.
TEST_P(PlotRangeTexts, AreReadAsNumbersAndShownInFixedForm) {
  ASSERT_TRUE(PlotFromStartView(app()));
  ASSERT_TRUE(app().setText(field::kXMax, GetParam().typed));

  const auto lines = app().traceOf([&] { app().menu(menu::kPlot); });

  EXPECT_EQ(Count(lines, "Replot"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(app().text(field::kXMax), GetParam().shown);
}

// Each shown text has six decimals: "1d1" is 1 times 10 to the power 1, so "10.000000", and
// mod(17,5) leaves 17 - 15 = 2.
INSTANTIATE_TEST_SUITE_P(
    Plot, PlotRangeTexts,
    testing::Values(TypedNumber{"LeadingAndTrailingSpaces", "  2.5  ", "2.500000"},
                    TypedNumber{"ExponentWithD", "1d1", "10.000000"},
                    TypedNumber{"NegativeExponent", "1E-2", "0.010000"},
                    TypedNumber{"TabSignAndExponentSign", "\t+3e+1", "30.000000"},
                    TypedNumber{"TrailingPoint", "7.", "7.000000"},
                    TypedNumber{"Expression", "2*pi()", "6.283185"},
                    TypedNumber{"FunctionWithTwoArguments", "mod(17,5)", "2.000000"}),
    ByName());

// A range too wide for "%f" in 99 characters is still shown as a number that reads back.
TEST_F(Plot, HugeRangeFitsTheFieldsAndStillDraws) {
  // In "%f" form 1e300 takes 301 digits, the point and six decimals, 308 characters, and -1e300
  // one more, so neither end fits and another form has to be used.
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));
  ASSERT_TRUE(app().setText(field::kXMin, "-1e300"));
  ASSERT_TRUE(app().setText(field::kXMax, "1e300"));

  const auto lines = app().traceOf([&] { app().menu(menu::kPlot); });

  EXPECT_EQ(Count(lines, "Replot"), 1) << testing::PrintToString(lines);
  for (int id : {field::kXMin, field::kXMax}) {
    const std::string shown = app().text(id);
    EXPECT_LE(shown.size(), static_cast<std::size_t>(kNumberTextLimit)) << shown;
    // The expected text is built from the number, not copied from what was typed above.
    EXPECT_EQ(shown, FieldNumberText(id == field::kXMin ? -1e300 : 1e300));
  }
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  // Only x was changed, so y keeps -10 to 10. The width of 2e300 is still below the largest
  // double, about 1.8e308, so it does not overflow to infinity.
  ASSERT_TRUE(core.graph().SetRange(-1e300, 1e300, -10, 10, false));
  EXPECT_TRUE(app().graphShows(core.render()));
}

}  // namespace
}  // namespace corvane::e2e
