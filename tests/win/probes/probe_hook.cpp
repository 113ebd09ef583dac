/*
 * Acquires the mapping, its view, the DLL and the hook in that order, stopping at the first
 * failure with a message in error_, so installed() is true only if every step succeeded.
 */
#include "probes/probe_hook.h"

#include <cstring>

namespace corvane::e2e {

ProbeHook::ProbeHook(const std::string& dllPath, const char* hookName, const char* logName,
                     std::size_t logSize) {
  mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                static_cast<DWORD>(logSize), logName);
  if (mapping_) log_ = MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, logSize);
  if (!log_) {
    error_ = std::string("cannot create the shared log ") + logName;
    return;
  }
  // An existing mapping of the same name is reopened with its old contents, so clear it before the
  // hook can write.
  std::memset(log_, 0, logSize);
  module_ = LoadLibraryA(dllPath.c_str());
  const auto hookProc = module_ ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                      GetProcAddress(module_, hookName)))
                                : nullptr;
  if (!hookProc) {
    error_ = "cannot load " + dllPath;
    return;
  }
  hook_ = SetWindowsHookExA(WH_CALLWNDPROC, hookProc, module_, 0);
  if (!hook_) error_ = "cannot install the hook " + std::string(hookName) + ": error " +
                       std::to_string(GetLastError());
}

ProbeHook::~ProbeHook() {
  // The hook goes before the module that holds its procedure; the null checks cover a constructor
  // that stopped early.
  if (hook_) UnhookWindowsHookEx(hook_);
  if (module_) FreeLibrary(module_);
  if (log_) UnmapViewOfFile(log_);
  if (mapping_) CloseHandle(mapping_);
}

}  // namespace corvane::e2e
