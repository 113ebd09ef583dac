#pragma once
// Menu item states of another process's window (check marks, greying), read by the probe DLL
// loaded into that process and called on a thread started there.
#include <windows.h>

#include <optional>
#include <string>

namespace corvane::e2e {

class MenuProbe {
 public:
  MenuProbe(HANDLE process, const std::string& dllPath);
  ~MenuProbe();
  MenuProbe(const MenuProbe&) = delete;
  MenuProbe& operator=(const MenuProbe&) = delete;

  bool loaded() const { return entry_ != nullptr; }
  const std::string& error() const { return error_; }
  // GetMenuState(GetMenu(window), commandId, MF_BYCOMMAND) as the program itself would see it.
  std::optional<UINT> itemState(HWND window, UINT commandId);

 private:
  std::optional<DWORD> runRemote(LPTHREAD_START_ROUTINE routine, void* argument);

  HANDLE process_;
  void* remoteMemory_ = nullptr;
  LPTHREAD_START_ROUTINE entry_ = nullptr;
  std::string error_;
};

}  // namespace corvane::e2e
