// Each mode keeps its equations while another is shown.
#include "graph/mode_equations.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ModeEquations, ASwitchKeepsTheModeLeftAndBringsBackTheModeEntered) {
  ModeEquations kept;
  const EquationTexts rectangular{"sin(x)", "", "x/2"};
  const EquationTexts parametric{"cos(t)", "sin(t)"};
  EXPECT_EQ(kept.Switch(GraphMode::Rectangular, rectangular, GraphMode::Parametric), EquationTexts{})
      << "empty the first time";
  EXPECT_EQ(kept.Switch(GraphMode::Parametric, parametric, GraphMode::Polar), EquationTexts{});
  EXPECT_EQ(kept.Switch(GraphMode::Polar, {"t"}, GraphMode::Rectangular), rectangular);
  EXPECT_EQ(kept.Switch(GraphMode::Rectangular, {"x"}, GraphMode::Parametric), parametric);
  EXPECT_EQ(kept.of(GraphMode::Rectangular), (EquationTexts{"x"}));
  EXPECT_EQ(kept.of(GraphMode::Polar), (EquationTexts{"t"}));
  // Staying in a mode keeps what it shows and changes nothing kept.
  EXPECT_EQ(kept.Switch(GraphMode::Parametric, {"t", "t"}, GraphMode::Parametric), (EquationTexts{"t", "t"}));
  EXPECT_EQ(kept.of(GraphMode::Parametric), parametric);
}

}  // namespace
}  // namespace corvane
