// Switching the graph mode: labels, t fields, the menu's mark, and what happens to the fields.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"

namespace corvane::e2e {
namespace {

const std::vector<std::string> kSomeTexts{"1", "2", "3", "4", "5", "6", "7", "8"};

struct Mode {
  const char* name;
  int command;
  int otherCommand;  // a different mode to start from
  std::array<const char*, 8> labels;
  bool tFieldsEnabled;
};

const Mode kRectangularMode{
    "Rectangular", menu::kRectangular, menu::kPolar,
    {"y1=f(x)", "y2=f(x)", "y3=f(x)", "y4=f(x)", "y5=f(x)", "y6=f(x)", "y7=f(x)", "y8=f(x)"}, false};
const Mode kParametricMode{
    "Parametric", menu::kParametric, menu::kRectangular,
    {"x1=f(t)", "y1=f(t)", "x2=f(t)", "y2=f(t)", "x3=f(t)", "y3=f(t)", "x4=f(t)", "y4=f(t)"}, true};
const Mode kPolarMode{
    "Polar", menu::kPolar, menu::kParametric,
    {"r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)"}, true};

class ModeSwitch : public SharedRunWithParam<Mode> {
 protected:
  static std::vector<std::string> EquationTexts() {
    std::vector<std::string> texts;
    for (int id : field::kEquations) texts.push_back(app().text(id));
    return texts;
  }

  static void ExpectModeShown(const Mode& mode) {
    for (std::size_t slot = 0; slot < label::kEquations.size(); ++slot)
      EXPECT_EQ(app().text(label::kEquations[slot]), mode.labels[slot]) << "slot " << slot + 1;
    EXPECT_EQ(app().enabled(field::kTStart), mode.tFieldsEnabled);
    EXPECT_EQ(app().enabled(field::kTStop), mode.tFieldsEnabled);
    for (int command : {menu::kRectangular, menu::kParametric, menu::kPolar})
      EXPECT_EQ(app().menuChecked(command), command == mode.command) << "menu item " << command;
  }
};

TEST_P(ModeSwitch, ToAnotherModeEmptiesTheFieldsAndRelabelsThem) {
  const Mode& mode = GetParam();
  ASSERT_TRUE(ChooseMode(app(), mode.otherCommand));
  ASSERT_TRUE(EnterEquations(app(), kSomeTexts));

  ASSERT_TRUE(ChooseMode(app(), mode.command));

  EXPECT_EQ(EquationTexts(), std::vector<std::string>(8, ""));
  ExpectModeShown(mode);
}

TEST_P(ModeSwitch, ToTheCurrentModeKeepsTheFields) {
  const Mode& mode = GetParam();
  ASSERT_TRUE(ChooseMode(app(), mode.command));
  ASSERT_TRUE(EnterEquations(app(), kSomeTexts));

  ASSERT_TRUE(ChooseMode(app(), mode.command));

  EXPECT_EQ(EquationTexts(), kSomeTexts);
  ExpectModeShown(mode);
}

INSTANTIATE_TEST_SUITE_P(Mode, ModeSwitch,
                         testing::Values(kRectangularMode, kParametricMode, kPolarMode),
                         ByName());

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

  CoreView core(app().graphSize());
  core.graph().options.graphMode = curves.mode;
  for (std::size_t slot = 0; slot < curves.equations.size(); ++slot)
    core.graph().equationTexts[slot] = curves.equations[slot];
  EXPECT_TRUE(app().graphShows(core.render()));
}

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
