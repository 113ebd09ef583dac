// A global WH_CALLWNDPROC hook that the system loads into every process of the desktop; it logs
// the placement requests of the program's top-level windows into a shared memory block.
#include <windows.h>

#include <cstring>

#include "probes/placement_log.h"

namespace {

using corvane::e2e::PlacementLog;

bool IsWatched(HWND window, char (&windowClass)[16]) {
  if (GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return false;
  if (!GetClassNameA(window, windowClass, sizeof windowClass)) return false;
  for (const char* watched : corvane::e2e::kWatchedClasses) {
    if (std::strcmp(windowClass, watched) == 0) return true;
  }
  return false;
}

void Record(const char (&windowClass)[16], const WINDOWPOS& position) {
  corvane::e2e::WriteSharedLog<PlacementLog>(corvane::e2e::kPlacementLogName, [&](PlacementLog& log) {
    if (auto* request = log.Add()) {
      request->processId = GetCurrentProcessId();
      std::memcpy(request->windowClass, windowClass, sizeof request->windowClass);
      request->position = position;
    }
  });
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK PlacementProbeHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    char windowClass[16] = {};
    if (message.message == WM_WINDOWPOSCHANGING && IsWatched(message.hwnd, windowClass))
      Record(windowClass, *reinterpret_cast<const WINDOWPOS*>(message.lParam));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
