// Switching between the rectangular, parametric and polar modes.
#include <array>

#include "app/win/application.h"
#include "app/win/panel_controls.h"
#include "graph/plot_check.h"

namespace corvane {
namespace {

using SlotLabels = std::array<const char*, kEquationSlots>;

constexpr SlotLabels kRectangularLabels{"y1=f(x)", "y2=f(x)", "y3=f(x)", "y4=f(x)",
                                        "y5=f(x)", "y6=f(x)", "y7=f(x)", "y8=f(x)"};
// The slots pair up: an even slot holds x and the next odd one y of the same curve, so slots 4 and
// 5 are x3 and y3.
constexpr SlotLabels kParametricLabels{"x1=f(t)", "y1=f(t)", "x2=f(t)", "y2=f(t)",
                                       "x3=f(t)", "y3=f(t)", "x4=f(t)", "y4=f(t)"};
constexpr SlotLabels kPolarLabels{"r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)",
                                  "r=f(t)", "r=f(t)", "r=f(t)", "r=f(t)"};

// Polar leaves the switch by break, so the return after it also gives a table for a value outside
// the enum.
const SlotLabels& LabelsOf(GraphMode mode) {
  switch (mode) {
    case GraphMode::Rectangular: return kRectangularLabels;
    case GraphMode::Parametric: return kParametricLabels;
    case GraphMode::Polar: break;
  }
  return kPolarLabels;
}

// The three items follow the modes in their order.
int MenuItemOf(GraphMode mode) { return IDM_RECTANGULAR + GraphModeNumber(mode); }

}  // namespace

// Calling it with the current mode sets the labels, the two T fields and the menu again but leaves
// the equations alone.
void Application::SetGraphMode(GraphMode mode) {
  const SlotLabels& labels = LabelsOf(mode);
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    SetDlgItemTextA(panel, kEquationLabelIds[slot], labels[slot]);
  }
  const bool usesT = mode != GraphMode::Rectangular;
  EnableWindow(GetDlgItem(panel, IDC_T_START), usesT);
  EnableWindow(GetDlgItem(panel, IDC_T_STOP), usesT);
  if (mode != graphState.options.graphMode) {
    // graphState still holds the mode being left, which Switch needs together with the texts on
    // screen. So this runs before the loop below overwrites the fields and before graphMode is
    // assigned.
    const EquationTexts back = modeEquations.Switch(graphState.options.graphMode, EquationFieldTexts(), mode);
    for (int slot = 0; slot < kEquationSlots; ++slot) SetDlgItemTextA(panel, kEquationFieldIds[slot], back[slot].c_str());
    // Without a message: what no longer evaluates is left out, as at start-up.
    trace("UpdateEquations");
    graphState.equationTexts = PlottableEquations(mode, back, graphState.sharedVariables);
  }
  if (HMENU menu = GetMenu(frame)) {
    // Marks one item and clears the others between the two ids.
    CheckMenuRadioItem(menu, IDM_RECTANGULAR, IDM_POLAR, MenuItemOf(mode), MF_BYCOMMAND);
  }
  graphState.options.graphMode = mode;
  ShowChips();
  RefreshVariables();
}

}  // namespace corvane
