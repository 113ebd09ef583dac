#pragma once
// What the menu-search probe records inside the program under test: every time a window of it is
// asked to search the menu bar for an Alt+letter (WM_SYSCOMMAND with SC_KEYMENU), which is where
// the system beeps when no item has that letter.
#include <windows.h>

#include "probes/shared_log.h"

namespace corvane::e2e {

struct MenuSearch {
  DWORD processId;
  LPARAM key;  // the character searched for
};

using MenuSearchLog = SharedLog<MenuSearch, 64>;

inline constexpr const char* kMenuSearchLogName = "CorvaneE2EMenuSearchLog";
inline constexpr const char* kMenuSearchProbeDll = "e2e_menu_search_probe.dll";
inline constexpr const char* kMenuSearchProbeHook = "MenuSearchProbeHook";

}  // namespace corvane::e2e
