// A global WH_CALLWNDPROC hook that the system loads into every process of the desktop; it logs
// each menu-letter search into a shared memory block.
#include <windows.h>

#include "probes/menu_search_log.h"

using corvane::e2e::MenuSearchLog;

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuSearchProbeHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_KEYMENU) {
      corvane::e2e::WriteSharedLog<MenuSearchLog>(corvane::e2e::kMenuSearchLogName, [&](MenuSearchLog& log) {
        if (auto* search = log.Add()) *search = {GetCurrentProcessId(), message.lParam};
      });
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
