// The preferences: built-in defaults, read once at start-up, written once at exit.
#include <cstdint>

#include "app/win/application.h"
#include "app/win/tool_window_place.h"
#include "settings/preference_names.h"

namespace corvane {
namespace {

// With eight slots this is (1 << 8) - 1 = 0xFF, one bit for each curve.
constexpr std::uint32_t kAllSlots = (1u << kEquationSlots) - 1;  // the bits a stored mask may set

// The colour passed in doubles as the default, so a value missing under both roots leaves it
// unchanged.
void ReadColor(RegistryKey& registryKey, const char* name, Pixel& color) {
  auto number = static_cast<std::int32_t>(color);
  registryKey.ReadNumber(name, number, number);
  color = static_cast<Pixel>(number);
}

void WriteColor(RegistryKey& registryKey, const char* name, Pixel color) {
  registryKey.WriteNumber(name, static_cast<std::int32_t>(color));
}

}  // namespace

GraphOptions Application::GetOptions() const { return graphState.options; }

// Goes through SetOptions so that the menu, console and chips start out agreeing with the
// defaults. defaultOptions is copied before LoadPrefs reads stored values, so the dialog's
// Defaults button brings back the built-in options and not the ones loaded at start-up.
void Application::ApplyDefaults() {
  SetOptions(GraphOptions{});
  graphState.zoomFactor = kDefaultZoomFactor;
  showImmediate = false;
  defaultOptions = GetOptions();
}

// Lays the defaults down first, then replaces each one that has a stored value, mostly by passing
// the current value as the fallback. RestoreView is a separate step that has to come later,
// because it takes the graph mode and the other options from what is loaded here.
void Application::LoadPrefs() {
  trace("LoadPrefs");
  ApplyDefaults();
  std::int32_t mode = GraphModeNumber(graphState.options.graphMode);
  registryKey.ReadNumber(kGraphModeValue, mode, mode);
  // The mode goes through SetGraphMode and the grid below through SetShowGrid, not straight into
  // the options, just as in SetOptions.
  SetGraphMode(GraphModeFromNumber(mode));
  for (int n = 1; n <= kEquationSlots; ++n)
    ReadColor(registryKey, GraphColorValueName(n).c_str(), graphState.options.graphColors[n - 1]);
  ReadColor(registryKey, kBackColorValue, graphState.options.backColor);
  ReadColor(registryKey, kAxisColorValue, graphState.options.axisColor);
  graphState.options.showAxes = registryKey.ReadFlag(kShowAxesValue, graphState.options.showAxes);
  SetShowGrid(registryKey.ReadFlag(kShowGridValue, graphState.options.showGrid));
  GraphOptions& options = graphState.options;
  std::int32_t lineWidth = options.lineWidth;
  registryKey.ReadNumber(kLineWidthValue, lineWidth, lineWidth);
  // A width the program never writes is not guessed at: the default stays.
  if (lineWidth >= kMinLineWidth && lineWidth <= kMaxLineWidth) options.lineWidth = lineWidth;
  options.smoothCurves = registryKey.ReadFlag(kSmoothCurvesValue, options.smoothCurves);
  options.breakAtJumps = registryKey.ReadFlag(kBreakAtJumpsValue, options.breakAtJumps);
  options.minorGrid = registryKey.ReadFlag(kMinorGridValue, options.minorGrid);
  // A unit or format the program never writes reads as the default, 0.
  std::int32_t unit = 0, format = 0;
  registryKey.ReadNumber(kAngleUnitValue, unit, 0);
  registryKey.ReadNumber(kResultFormatValue, format, 0);
  graphState.options.angleUnit = AngleUnitFromNumber(unit);
  // The unit was written straight into the options, without SetOptions, so the console has to be
  // told of it here.
  immediate.UseAngleUnit(graphState.options.angleUnit);
  immediate.UseResultFormat(ResultFormatFromNumber(format));
  showImmediate = registryKey.ReadFlag(kShowImmediateValue, showImmediate);
  std::int32_t filter = static_cast<std::int32_t>(exportFilter);
  registryKey.ReadNumber(kExportFilterValue, filter, filter);
  exportFilter = ExportFilterOfIndex(static_cast<unsigned long>(filter));
  std::int32_t hidden = 0;
  registryKey.ReadNumber(kHiddenCurvesValue, hidden, 0);
  // Bits beyond the slots are dropped: with eight slots a stored 0x103 becomes 0x03, which marks
  // the first two curves.
  graphState.hiddenCurves = static_cast<std::uint32_t>(hidden) & kAllSlots;
  // Has to follow the reading of the colours and of the hidden curves; the earlier call inside
  // ApplyDefaults ran with the defaults.
  ShowChips();
  registryKey.RestoreWindowPlacement(kMainWindowPlacement, frame, true, true, DefaultFrameRect());
  // After the frame's: the console's first place is beside the frame where that has room.
  registryKey.RestoreWindowPlacement(kImmediateWindowPlacement, immediate.frameWindow, true, true,
                                     ToolWindowNormalRect(*this, immediate.DefaultSize()));
  documents.ReadStored(registryKey);
  TableChoice& table = valueTable.choice;
  // Data that is missing, or that StoredFiniteDouble refuses, leaves the table's present start;
  // the step below works the same way.
  table.start = registryKey.ReadData(kTableStartValue, kStoredDoubleBytes, StoredFiniteDouble).value_or(table.start);
  table.step = registryKey.ReadData(kTableStepValue, kStoredDoubleBytes, StoredFiniteDouble).value_or(table.step);
  table.followView = registryKey.ReadFlag(kTableFollowValue, table.followView);
}

// Writes under the same value names that LoadPrefs reads, so a new preference needs a line in
// both. It reads live state, including that of the two windows, and so has to run while the frame
// and the console window still exist.
void Application::SavePrefs() {
  trace("SavePrefs");
  registryKey.WriteNumber(kGraphModeValue, GraphModeNumber(graphState.options.graphMode));
  for (int n = 1; n <= kEquationSlots; ++n)
    WriteColor(registryKey, GraphColorValueName(n).c_str(), graphState.options.graphColors[n - 1]);
  WriteColor(registryKey, kBackColorValue, graphState.options.backColor);
  WriteColor(registryKey, kAxisColorValue, graphState.options.axisColor);
  registryKey.WriteNumber(kShowAxesValue, graphState.options.showAxes ? 1 : 0);
  registryKey.WriteNumber(kShowGridValue, graphState.options.showGrid ? 1 : 0);
  registryKey.WriteNumber(kLineWidthValue, graphState.options.lineWidth);
  registryKey.WriteNumber(kSmoothCurvesValue, graphState.options.smoothCurves ? 1 : 0);
  registryKey.WriteNumber(kBreakAtJumpsValue, graphState.options.breakAtJumps ? 1 : 0);
  registryKey.WriteNumber(kMinorGridValue, graphState.options.minorGrid ? 1 : 0);
  registryKey.WriteNumber(kAngleUnitValue, static_cast<std::int32_t>(graphState.options.angleUnit));
  registryKey.WriteNumber(kResultFormatValue, static_cast<std::int32_t>(immediate.resultFormat()));
  // Takes the window's visibility at this moment, not the showImmediate field. ReadFlag counts
  // each nonzero number as true, so the BOOL can be written as it is.
  registryKey.WriteNumber(kShowImmediateValue, IsWindowVisible(immediate.frameWindow));
  registryKey.WriteNumber(kExportFilterValue, static_cast<std::int32_t>(exportFilter));
  registryKey.WriteNumber(kHiddenCurvesValue, static_cast<std::int32_t>(graphState.hiddenCurves));
  registryKey.SaveWindowPlacement(kMainWindowPlacement, frame, true, true);
  registryKey.SaveWindowPlacement(kImmediateWindowPlacement, immediate.frameWindow, true, true);
  // Also saves the shared variables, since SaveView ends with SaveVariables.
  SaveView();
  documents.WriteStored(registryKey);
  registryKey.WriteData(kTableStartValue, StoredDouble(valueTable.choice.start));
  registryKey.WriteData(kTableStepValue, StoredDouble(valueTable.choice.step));
  registryKey.WriteNumber(kTableFollowValue, valueTable.choice.followView ? 1 : 0);
}

}  // namespace corvane
