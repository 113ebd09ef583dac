// Loaded into the program under test: answers menu queries from inside its process, since menu
// handles cannot be read from another process under Wine.
#include <windows.h>

#include "harness/menu_query.h"

extern "C" __declspec(dllexport) DWORD WINAPI QueryMenuItemState(void* query) {
  const auto& q = *static_cast<const corvane::e2e::MenuQuery*>(query);
  return GetMenuState(GetMenu(q.window), q.commandId, MF_BYCOMMAND);
}

extern "C" __declspec(dllexport) DWORD WINAPI QueryMenuItemText(void* query) {
  auto& q = *static_cast<corvane::e2e::MenuQuery*>(query);
  HMENU menu = GetMenu(q.window);
  if (!menu || GetMenuState(menu, q.commandId, MF_BYCOMMAND) == static_cast<UINT>(-1)) return 0;
  GetMenuStringA(menu, q.commandId, q.text, sizeof q.text, MF_BYCOMMAND);
  return 1;
}
