// The view kept between runs: written at exit beside the preferences, restored at start-up after
// the start ranges, with the restored equations plotted.
#include "settings/kept_view.h"

#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/panel_controls.h"
#include "document/win/ansi_text.h"
#include "settings/preference_names.h"

namespace corvane {
namespace {

std::optional<double> ReadDouble(RegistryKey& registryKey, const char* name) {
  return registryKey.ReadData(name, kStoredDoubleBytes, StoredFiniteDouble);
}

}  // namespace

void Application::RestoreView() {
  KeptViewValues values;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    values.equations[slot] = registryKey.ReadData(EquationValueName(slot + 1).c_str(),
                                                  kStoredEquationBytes, StoredEquationText);
  }
  values.xMin = ReadDouble(registryKey, kXMinValue);
  values.xMax = ReadDouble(registryKey, kXMaxValue);
  values.yMin = ReadDouble(registryKey, kYMinValue);
  values.yMax = ReadDouble(registryKey, kYMaxValue);
  values.tStart = ReadDouble(registryKey, kTStartValue);
  values.tStop = ReadDouble(registryKey, kTStopValue);
  values.zoomFactor = ReadDouble(registryKey, kZoomFactorValue);

  const KeptView view = RestoreKeptView(values);
  Document document = CurrentDocument();  // with the options as the preferences set them
  for (int slot = 0; slot < kEquationSlots; ++slot) document.equations[slot] = Utf8FromAnsi(view.equations[slot]);
  document.x = {view.xMin, view.xMax};
  document.y = {view.yMin, view.yMax};
  document.t = {view.tStart, view.tStop};
  document.zoomFactor = view.zoomFactor;
  PutDocument(document);
}

// The equations as their fields show them, so that what was typed and not yet plotted stays.
void Application::SaveView() {
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    registryKey.WriteData(EquationValueName(slot + 1).c_str(),
                          StoredText(GetFieldText(panel, kEquationFieldIds[slot])));
  }
  const std::pair<const char*, double> numbers[] = {
      {kXMinValue, graphState.xMin},     {kXMaxValue, graphState.xMax},
      {kYMinValue, graphState.yMin},     {kYMaxValue, graphState.yMax},
      {kTStartValue, graphState.tStart}, {kTStopValue, graphState.tStop},
      {kZoomFactorValue, graphState.zoomFactor}};
  for (const auto& [name, value] : numbers) registryKey.WriteData(name, StoredDouble(value));
}

}  // namespace corvane
