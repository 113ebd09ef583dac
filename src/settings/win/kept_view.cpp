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

constexpr GraphMode kModes[] = {GraphMode::Rectangular, GraphMode::Parametric, GraphMode::Polar};

std::optional<double> ReadDouble(RegistryKey& registryKey, const char* name) {
  return registryKey.ReadData(name, kStoredDoubleBytes, StoredFiniteDouble);
}

std::optional<std::string> ReadEquation(RegistryKey& registryKey, const std::string& name) {
  return registryKey.ReadData(name.c_str(), kStoredEquationBytes, StoredEquationText);
}

}  // namespace

void Application::RestoreView() {
  RestoreVariables();  // before the equations that may read them are checked
  KeptViewValues values;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    values.equations[slot] = ReadEquation(registryKey, EquationValueName(slot + 1));
  }
  values.xMin = ReadDouble(registryKey, kXMinValue);
  values.xMax = ReadDouble(registryKey, kXMaxValue);
  values.yMin = ReadDouble(registryKey, kYMinValue);
  values.yMax = ReadDouble(registryKey, kYMaxValue);
  values.tStart = ReadDouble(registryKey, kTStartValue);
  values.tStop = ReadDouble(registryKey, kTStopValue);
  values.zoomFactor = ReadDouble(registryKey, kZoomFactorValue);

  for (const GraphMode mode : kModes) {
    if (mode == graphState.options.graphMode) continue;  // the fields show it: "Equation_1" on
    EquationTexts kept;
    for (int slot = 0; slot < kEquationSlots; ++slot)
      kept[slot] = ReadEquation(registryKey, ModeEquationValueName(mode, slot + 1)).value_or("");
    modeEquations.keep(mode, kept);
  }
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
  const EquationTexts shown = EquationFieldTexts();
  for (int slot = 0; slot < kEquationSlots; ++slot)
    registryKey.WriteData(EquationValueName(slot + 1).c_str(), StoredText(shown[slot]));
  for (const GraphMode mode : kModes) {
    const EquationTexts& texts = mode == graphState.options.graphMode ? shown : modeEquations.of(mode);
    for (int slot = 0; slot < kEquationSlots; ++slot)
      registryKey.WriteData(ModeEquationValueName(mode, slot + 1).c_str(), StoredText(texts[slot]));
  }
  const std::pair<const char*, double> numbers[] = {
      {kXMinValue, graphState.xMin},     {kXMaxValue, graphState.xMax},
      {kYMinValue, graphState.yMin},     {kYMaxValue, graphState.yMax},
      {kTStartValue, graphState.tStart}, {kTStopValue, graphState.tStop},
      {kZoomFactorValue, graphState.zoomFactor}};
  for (const auto& [name, value] : numbers) registryKey.WriteData(name, StoredDouble(value));
  SaveVariables();
}

}  // namespace corvane
