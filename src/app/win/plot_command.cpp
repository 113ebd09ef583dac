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

namespace {

// Reads the fields in order into values; false at the first one that is not a number.
template <std::size_t N>
bool ReadNumberFields(HWND panel, const std::array<int, N>& fields, std::array<double, N>& values, int& failed) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<double> value = GetFieldNumber(panel, fields[i]);
    if (!value) {
      failed = fields[i];
      return false;
    }
    values[i] = *value;
  }
  return true;
}

}  // namespace

// The box over, the focus goes to the field at fault with its text selected.
void Application::RefuseRangeField(int field) {
  ShowWarning(frame, {kInvalidRange, kErrorCaption});
  PointAtField(panel, field);
}

bool Application::ReadRange() {
  constexpr std::array<int, 4> kFields{FieldXMin, FieldXMax, FieldYMin, FieldYMax};
  std::array<double, 4> v{};
  int failed = 0;
  if (!ReadNumberFields(panel, kFields, v, failed)) {
    RefuseRangeField(failed);
    return false;
  }
  if (graphState.SetRange(v[0], v[1], v[2], v[3], false)) return true;
  RefuseRangeField(v[1] > v[0] ? FieldYMin : FieldXMin);  // the first field of the inverted pair
  return false;
}

// Any start and stop are accepted, equal or reversed ones included; text that is no number is not.
bool Application::ReadStep() {
  constexpr std::array<int, 2> kFields{FieldTStart, FieldTStop};
  std::array<double, 2> v{};
  int failed = 0;
  if (!ReadNumberFields(panel, kFields, v, failed)) {
    RefuseRangeField(failed);
    return false;
  }
  return graphState.SetStep(v[0], v[1], false);
}

EquationTexts Application::EquationFieldTexts() const {
  EquationTexts texts;
  for (int slot = 0; slot < kEquationSlots; ++slot) texts[slot] = GetFieldText(panel, kEquationFieldIds[slot]);
  return texts;
}

// A failure leaves the stored equations as they were.
bool Application::UpdateEquations() {
  trace("UpdateEquations");
  EquationTexts texts = EquationFieldTexts();
  RefreshVariables();  // a name that stops the plot has its row to give it a value
  if (const std::optional<UserMessage> failure =
          CheckEquations(graphState.options.graphMode, texts, graphState.sharedVariables)) {
    ShowWarning(frame, *failure);
    if (failure->slot >= 0) PointAtField(panel, kEquationFieldIds[failure->slot]);
    return false;
  }
  graphState.equationTexts = texts;
  return true;
}

}  // namespace corvane
