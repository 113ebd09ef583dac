/*
 * Answers questions about another process's menu items by packing each into a MenuQuery, running a
 * probe DLL routine there through RemoteLibrary and decoding the routine's result.
 */
#include "harness/menu_probe.h"

#include "harness/menu_query.h"

namespace corvane::e2e {

MenuProbe::MenuProbe(HANDLE process, const std::string& dllPath)
    : library_(process, dllPath, sizeof(MenuQuery)) {}

std::optional<UINT> MenuProbe::itemState(HWND window, UINT commandId) {
  const MenuQuery query{window, commandId, {}};
  const std::optional<DWORD> state = library_.call(kMenuStateEntry, &query, sizeof query);
  // GetMenuState reports a missing item as -1, which must not pass for state flags.
  if (!state || *state == static_cast<DWORD>(-1)) return {};
  return static_cast<UINT>(*state);
}

std::optional<std::string> MenuProbe::itemText(HWND window, UINT commandId) {
  MenuQuery query{window, commandId, {}};
  const std::optional<DWORD> found = library_.call(kMenuTextEntry, &query, sizeof query, &query, sizeof query);
  if (!found || *found == 0) return {};
  return std::string(query.text, strnlen(query.text, sizeof query.text));
}

}  // namespace corvane::e2e
