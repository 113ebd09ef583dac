// Switching the graph mode: labels, t fields, the menu's mark, and each mode's equations kept.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "stored_preferences.h"

namespace corvane::e2e {
namespace {

// One case of the switch tests. The otherTexts are typed while otherCommand's mode is shown, and
// both text lists may be shorter than the eight slots.
struct Mode {
  const char* name;
  int command;
  int otherCommand;  // a different mode to start from
  GraphMode mode;
  std::array<const char*, 8> labels;
  bool tFieldsEnabled;
  std::vector<std::string> texts;       // equations of the mode
  std::vector<std::string> otherTexts;  // equations of the other mode
};

// The empty second text leaves a gap, which shows that equations come back in their own slots and
// are not moved up.
const Mode kRectangularMode{
    "Rectangular", menu::kRectangular, menu::kPolar, GraphMode::Rectangular,
    {"y1=f(x)", "y2=f(x)", "y3=f(x)", "y4=f(x)", "y5=f(x)", "y6=f(x)", "y7=f(x)", "y8=f(x)"}, false,
    {"sin(x)", "", "x/2"}, {"t/3"}};
const Mode kParametricMode{
    "Parametric", menu::kParametric, menu::kRectangular, GraphMode::Parametric,
    {"x1=f(t)", "y1=f(t)", "x2=f(t)", "y2=f(t)", "x3=f(t)", "y3=f(t)", "x4=f(t)", "y4=f(t)"}, true,
    {"5*cos(t)", "3*sin(t)"}, {"x*x/4", "-x"}};
const Mode kPolarMode{
    "Polar", menu::kPolar, menu::kParametric, GraphMode::Polar,
    {"r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)"}, true,
    {"", "t/2", "4"}, {"t", "t*t/20"}};

std::vector<std::string> EquationTexts(const CorvaneApp& app) {
  std::vector<std::string> texts;
  for (int id : field::kEquations) texts.push_back(app.text(id));
  return texts;
}

// Fills a short list with empty strings, so {"t/3"} becomes "t/3" and seven empty texts, the form
// EquationTexts returns. The list is taken by value, so the caller's stays as it was.
std::vector<std::string> AllEight(std::vector<std::string> texts) {
  texts.resize(8);
  return texts;
}

class ModeSwitch : public SharedRunWithParam<Mode> {
 protected:
  // Checks what tells the user the mode: the eight labels, whether the t fields can be used, and
  // the menu, where the current mode's item must be marked and the other two not.
  static void ExpectModeShown(const Mode& mode) {
    for (std::size_t slot = 0; slot < label::kEquations.size(); ++slot)
      EXPECT_EQ(app().text(label::kEquations[slot]), mode.labels[slot]) << "slot " << slot + 1;
    EXPECT_EQ(app().enabled(field::kTStart), mode.tFieldsEnabled);
    EXPECT_EQ(app().enabled(field::kTStop), mode.tFieldsEnabled);
    for (int command : {menu::kRectangular, menu::kParametric, menu::kPolar})
      EXPECT_EQ(app().menuChecked(command), command == mode.command) << "menu item " << command;
  }
};

// Each mode keeps what was typed into it, and what comes back is plotted again.
TEST_P(ModeSwitch, ToAnotherModeAndBackBringsItsEquationsBack) {
  const Mode& mode = GetParam();
  ASSERT_TRUE(ChooseMode(app(), mode.command));
  ASSERT_TRUE(PlotFromStartView(app(), mode.texts));
  ASSERT_TRUE(ChooseMode(app(), mode.otherCommand));
  // These are typed without a plot, so the mode has to keep them from the fields alone.
  ASSERT_TRUE(EnterEquations(app(), mode.otherTexts));

  ASSERT_TRUE(ChooseMode(app(), mode.command));
  EXPECT_EQ(EquationTexts(app()), AllEight(mode.texts));
  ExpectModeShown(mode);
  // No plot is asked for after the switch back, so a match with the core shows that choosing the
  // mode plots its equations itself.
  CoreView core(app().graphSize());
  core.graph().options.graphMode = mode.mode;
  for (std::size_t slot = 0; slot < mode.texts.size(); ++slot) core.graph().equationTexts[slot] = mode.texts[slot];
  EXPECT_TRUE(app().graphShows(core.render()));

  ASSERT_TRUE(ChooseMode(app(), mode.otherCommand));
  EXPECT_EQ(EquationTexts(app()), AllEight(mode.otherTexts)) << "typed, not plotted, and still there";
}

TEST_P(ModeSwitch, ToTheCurrentModeKeepsTheFields) {
  const Mode& mode = GetParam();
  ASSERT_TRUE(ChooseMode(app(), mode.command));
  // The texts are typed but not plotted, so they exist only in the fields; choosing the mode again
  // must not replace them with something kept earlier. The graph is not compared here.
  ASSERT_TRUE(EnterEquations(app(), mode.otherTexts));

  ASSERT_TRUE(ChooseMode(app(), mode.command));

  EXPECT_EQ(EquationTexts(app()), AllEight(mode.otherTexts));
  ExpectModeShown(mode);
}

INSTANTIATE_TEST_SUITE_P(Mode, ModeSwitch,
                         testing::Values(kRectangularMode, kParametricMode, kPolarMode),
                         ByName());

// A mode entered for the first time shows empty fields; all three modes' equations are kept
// between runs, "Equation_1" to "Equation_8" holding the ones shown at exit.
TEST(Mode, EachModesEquationsAreEmptyTheFirstTimeAndKeptBetweenRuns) {
  // The three lists differ, so a mix-up between modes would show. The polar one starts with an
  // empty slot to test that positions are kept.
  const std::vector<std::string> rectangular{"sin(x)", "x/2"}, parametric{"cos(t)", "sin(t)"}, polar{"", "t"};
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(PlotFromStartView(app, rectangular));
    ASSERT_TRUE(ChooseMode(app, menu::kPolar));
    EXPECT_EQ(EquationTexts(app), AllEight({})) << "the first time in the mode";
    ASSERT_TRUE(EnterEquations(app, polar));
    // Parametric is entered last, so its equations are the ones on screen when the program ends.
    ASSERT_TRUE(ChooseMode(app, menu::kParametric));
    EXPECT_EQ(EquationTexts(app), AllEight({}));
    ASSERT_TRUE(EnterEquations(app, parametric));
  }
  // Runs after the block above has ended the first program, so it reads what was left in the
  // registry.
  for (std::size_t slot = 0; slot < 8; ++slot) {
    const std::string number = std::to_string(slot + 1);
    const std::optional<RegistryValue> shown = ReadPreference(HKEY_CURRENT_USER, "Equation_" + number);
    const std::optional<RegistryValue> kept = ReadPreference(HKEY_CURRENT_USER, "Rectangular_Equation_" + number);
    ASSERT_TRUE(shown && kept) << number;
    const std::string expected = AllEight(rectangular)[slot];
    // The stored data includes the closing null: "sin(x)" takes seven bytes, and an empty slot is
    // a value of one null byte, not a missing value.
    EXPECT_EQ(std::string(kept->data.begin(), kept->data.end()), expected + '\0');
    EXPECT_EQ(std::string(shown->data.begin(), shown->data.end()), AllEight(parametric)[slot] + '\0');
  }
  // Nothing is chosen before the first check, so the program must come up with the fields of the
  // mode it was closed in.
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_EQ(EquationTexts(app), AllEight(parametric));
  ASSERT_TRUE(ChooseMode(app, menu::kRectangular));
  EXPECT_EQ(EquationTexts(app), AllEight(rectangular));
  CoreView core(app.graphSize());
  // As within one run, going to a mode with kept equations plots them.
  for (std::size_t slot = 0; slot < rectangular.size(); ++slot) core.graph().equationTexts[slot] = rectangular[slot];
  EXPECT_TRUE(app.graphShows(core.render()));
  ASSERT_TRUE(ChooseMode(app, menu::kPolar));
  // The polar texts were never plotted and were not on screen at exit, so they can only come from
  // what was kept for their mode.
  EXPECT_EQ(EquationTexts(app), AllEight(polar));
}

// One drawing case; equations may hold fewer than eight texts, and the core's remaining slots are
// left as they are.
struct ModeCurves {
  const char* name;
  int command;
  GraphMode mode;
  std::vector<std::string> equations;
};

class ModeDrawing : public SharedRunWithParam<ModeCurves> {};

TEST_P(ModeDrawing, EachModeDrawsWhatTheCoreDraws) {
  const ModeCurves& curves = GetParam();
  ASSERT_TRUE(ChooseMode(app(), curves.command));
  ASSERT_TRUE(PlotFromStartView(app(), curves.equations));

  // The core has to be put in the same mode, since the mode decides how the texts are read: "t/2"
  // is a radius in polar but one coordinate of a pair in parametric.
  CoreView core(app().graphSize());
  core.graph().options.graphMode = curves.mode;
  for (std::size_t slot = 0; slot < curves.equations.size(); ++slot)
    core.graph().equationTexts[slot] = curves.equations[slot];
  EXPECT_TRUE(app().graphShows(core.render()));
}

// The gaps are deliberate cases: rectangular uses slots 1, 3 and 8, so the last slot is covered,
// and parametric uses the pairs 1-2 and 5-6 with the pair between them empty.
INSTANTIATE_TEST_SUITE_P(
    Mode, ModeDrawing,
    testing::Values(ModeCurves{"Rectangular", menu::kRectangular, GraphMode::Rectangular,
                               {"sin(x)", "", "x^2/4-5", "", "", "", "", "3*cos(x/2)"}},
                    ModeCurves{"Parametric", menu::kParametric, GraphMode::Parametric,
                               {"5*cos(t)", "5*sin(t)", "", "", "t/2", "3*sin(t)"}},
                    ModeCurves{"Polar", menu::kPolar, GraphMode::Polar, {"t/2", "4"}}),
    ByName());

}  // namespace
}  // namespace corvane::e2e
