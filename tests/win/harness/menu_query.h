#pragma once
// What the menu probe inside the program is asked: one item of a window's menu, by command id;
// a text comes back in the query.
#include <windows.h>

namespace corvane::e2e {

struct MenuQuery {
  HWND window;
  UINT commandId;
  char text[256];
};

inline constexpr const char* kMenuProbeDll = "e2e_menu_probe.dll";
inline constexpr const char* kMenuStateEntry = "QueryMenuItemState";
// Returns 0 when there is no such item.
inline constexpr const char* kMenuTextEntry = "QueryMenuItemText";

}  // namespace corvane::e2e
