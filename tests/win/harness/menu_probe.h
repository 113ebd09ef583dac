#pragma once
// Menu items of another process's window (check marks, greying, texts), read by the probe DLL
// loaded into that process and called on a thread started there.
#include <windows.h>

#include <optional>
#include <string>

#include "harness/remote_library.h"

namespace corvane::e2e {

class MenuProbe {
 public:
  MenuProbe(HANDLE process, const std::string& dllPath);

  bool loaded() const { return library_.loaded(); }
  const std::string& error() const { return library_.error(); }
  // GetMenuState(GetMenu(window), commandId, MF_BYCOMMAND) as the program itself would see it.
  std::optional<UINT> itemState(HWND window, UINT commandId);
  // The item's text, "&Open...\tCtrl+O"; none when the menu has no such item.
  std::optional<std::string> itemText(HWND window, UINT commandId);

 private:
  RemoteLibrary library_;
};

}  // namespace corvane::e2e
