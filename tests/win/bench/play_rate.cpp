// How many pictures Play draws per second under Wine: the program is started with one kept
// variable, a, and eight kept rectangular curves that read it; the Variables window's Play runs,
// and the "Replot" trace lines are counted over a few seconds. Prints the figure; a measurement
// for scripts/bench, not a test.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/workloads.h"
#include "e2e/stored_preferences.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/preferences.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "settings/kept_view.h"
#include "settings/preference_names.h"

namespace corvane::e2e {
namespace {

constexpr int kWarmUpMs = 1000;
constexpr int kCountedMs = 5000;

RegistryValue AsValue(const StoredData& data) {
  return {data.type == StoredType::Text ? DWORD(REG_SZ) : DWORD(REG_BINARY), data.bytes};
}

bool PlantCurvesReadingA() {
  std::string error;
  if (!ClearStoredPreferences(error)) return false;
  bool planted = PlantPreference(HKEY_CURRENT_USER, kVariableCountValue, StoredNumber(1));
  planted = PlantPreference(HKEY_CURRENT_USER, KeptVariableValueName(1, KeptVariablePart::Name), AsValue(StoredText("a"))) && planted;
  planted = PlantPreference(HKEY_CURRENT_USER, KeptVariableValueName(1, KeptVariablePart::Value), AsValue(StoredDouble(1))) && planted;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    const std::string text = "a*(" + bench::kRectangularEquations[slot] + ")/4";
    planted = PlantPreference(HKEY_CURRENT_USER, EquationValueName(slot + 1), AsValue(StoredText(text))) && planted;
  }
  return planted;
}

void CountReplots(const CorvaneApp& app) {
  Sleep(kWarmUpMs);
  const std::size_t from = app.trace().size();
  const unsigned long long begin = NowMs();
  Sleep(kCountedMs);
  const long replots = Count(app.trace().lines(from), "Replot");
  const double seconds = double(NowMs() - begin) / 1000;
  const SIZE graph = app.graphSize();
  std::printf("play rate: %.1f replots per second over %.1f s, 8 rectangular curves on a %ldx%ld graph\n",
              replots / seconds, seconds, graph.cx, graph.cy);
}

int Measure() {
  if (!PlantCurvesReadingA()) return std::puts("play rate: the registry refused the planted curves"), 1;
  CorvaneApp app(StoredPreferences::Kept);
  if (!app.failure().empty()) return std::printf("play rate: %s\n", app.failure().c_str()), 1;
  const HWND window = FindTopLevelWindow(app.processId(), kDialogClass, "Variables");
  app.menu(menu::kVariables);
  if (!window || !WaitUntil([&] { return IsWindowVisible(window) != FALSE; })) return std::puts("play rate: no Variables window"), 1;
  HWND play = nullptr;
  if (!WaitUntil([&] { return (play = GetDlgItem(window, variables::kFirstRowId + variables::kPlay)) != nullptr; }))
    return std::puts("play rate: no row for a"), 1;
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(variables::kFirstRowId + variables::kPlay, BN_CLICKED),
               reinterpret_cast<LPARAM>(play));
  CountReplots(app);
  // Then with the graph at 1920x1080, as the benchmarks' large replots are.
  const SIZE graph = app.graphSize();
  app.resizeFrameBy(1920 - graph.cx, 1080 - graph.cy);
  CountReplots(app);
  return 0;
}

}  // namespace
}  // namespace corvane::e2e

int main() { return corvane::e2e::Measure(); }
