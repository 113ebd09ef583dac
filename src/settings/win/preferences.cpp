// The preferences: built-in defaults, read once at start-up, written once at exit.
#include <cstdint>

#include "app/win/application.h"
#include "settings/preference_names.h"
#include "settings/stored_graph_mode.h"

namespace corvane {
namespace {

void ReadColor(RegistryKey& registryKey, const char* name, Pixel& color) {
  auto number = static_cast<std::int32_t>(color);
  registryKey.ReadNumber(name, number, number);
  color = static_cast<Pixel>(number);
}

void WriteColor(RegistryKey& registryKey, const char* name, Pixel color) {
  registryKey.WriteNumber(name, static_cast<std::int32_t>(color));
}

}  // namespace

GraphOptions Application::GetOptions() const {
  GraphOptions options;
  options.graphMode = graphState.graphMode;
  options.graphColors = graphState.graphColors;
  options.backColor = graphState.backColor;
  options.axisColor = graphState.axisColor;
  options.showAxes = graphState.showAxes;
  return options;
}

void Application::ApplyDefaults() {
  SetOptions(GraphOptions{});
  graphState.zoomFactor = kDefaultZoomFactor;
  showImmediate = false;
  defaultOptions = GetOptions();
}

void Application::LoadPrefs() {
  trace("LoadPrefs");
  ApplyDefaults();
  std::int32_t mode = graphState.graphMode;
  registryKey.ReadNumber(kGraphModeValue, mode, mode);
  SetGraphMode(GraphModeFromStored(mode));
  for (int n = 1; n <= kEquationSlots; ++n)
    ReadColor(registryKey, GraphColorValueName(n).c_str(), graphState.graphColors[n - 1]);
  ReadColor(registryKey, kBackColorValue, graphState.backColor);
  ReadColor(registryKey, kAxisColorValue, graphState.axisColor);
  graphState.showAxes = registryKey.ReadFlag(kShowAxesValue, graphState.showAxes);
  showImmediate = registryKey.ReadFlag(kShowImmediateValue, showImmediate);
  registryKey.RestoreWindowPlacement(kMainWindowPlacement, frame, true, true);
  registryKey.RestoreWindowPlacement(kImmediateWindowPlacement, immediate.frameWindow, true, true);
}

void Application::SavePrefs() {
  trace("SavePrefs");
  registryKey.WriteNumber(kGraphModeValue, graphState.graphMode);
  for (int n = 1; n <= kEquationSlots; ++n)
    WriteColor(registryKey, GraphColorValueName(n).c_str(), graphState.graphColors[n - 1]);
  WriteColor(registryKey, kBackColorValue, graphState.backColor);
  WriteColor(registryKey, kAxisColorValue, graphState.axisColor);
  registryKey.WriteNumber(kShowAxesValue, graphState.showAxes ? 1 : 0);
  registryKey.WriteNumber(kShowImmediateValue, IsWindowVisible(immediate.frameWindow));
  registryKey.SaveWindowPlacement(kMainWindowPlacement, frame, true, true);
  registryKey.SaveWindowPlacement(kImmediateWindowPlacement, immediate.frameWindow, true, true);
}

}  // namespace corvane
