#pragma once
// What the menu probe inside the program is asked: one item of a window's menu, by command id.
#include <windows.h>

namespace corvane::e2e {

struct MenuQuery {
  HWND window;
  UINT commandId;
};

inline constexpr const char* kMenuProbeDll = "e2e_menu_probe.dll";
inline constexpr const char* kMenuProbeEntry = "QueryMenuItemState";

}  // namespace corvane::e2e
