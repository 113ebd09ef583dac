// The plot command: read and check the ranges and the equations, store them, redraw.
#include <array>
#include <optional>
#include <string>

#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/message_box.h"
#include "app/win/panel_controls.h"
#include "graph/plot_check.h"

namespace corvane {

void Application::Plot() {
  trace("Plot");
  if (!ReadRange()) return;
  if (graphState.options.graphMode != GraphMode::Rectangular && !ReadStep()) return;
  if (!UpdateEquations()) return;
  graphState.Redraw();
  graphState.RememberView();  // a typed range is a view of its own
}

bool Application::ReadRange() {
  const double xLow = GetFieldNumber(panel, FieldXMin);
  const double xHigh = GetFieldNumber(panel, FieldXMax);
  const double yLow = GetFieldNumber(panel, FieldYMin);
  const double yHigh = GetFieldNumber(panel, FieldYMax);
  if (graphState.SetRange(xLow, xHigh, yLow, yHigh, false)) return true;
  ShowWarning(frame, {kInvalidRange, kErrorCaption});
  return false;
}

// Any start and stop are accepted, equal or reversed ones included.
bool Application::ReadStep() {
  return graphState.SetStep(GetFieldNumber(panel, FieldTStart), GetFieldNumber(panel, FieldTStop),
                            false);
}

// A failure leaves the stored equations as they were.
bool Application::UpdateEquations() {
  trace("UpdateEquations");
  std::array<std::string, kEquationSlots> texts;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    texts[slot] = GetFieldText(panel, kEquationFieldIds[slot]);
  }
  if (const std::optional<UserMessage> failure = CheckEquations(graphState.options.graphMode, texts)) {
    ShowWarning(frame, *failure);
    return false;
  }
  graphState.equationTexts = texts;
  return true;
}

}  // namespace corvane
