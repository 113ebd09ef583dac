#include "harness/menu_probe.h"

#include "harness/menu_query.h"

namespace corvane::e2e {
namespace {

constexpr SIZE_T kRemoteBytes = MAX_PATH + sizeof(MenuQuery);

}  // namespace

MenuProbe::MenuProbe(HANDLE process, const std::string& dllPath) : process_(process) {
  remoteMemory_ = VirtualAllocEx(process_, nullptr, kRemoteBytes, MEM_COMMIT, PAGE_READWRITE);
  if (!remoteMemory_ || dllPath.size() >= MAX_PATH ||
      !WriteProcessMemory(process_, remoteMemory_, dllPath.c_str(), dllPath.size() + 1, nullptr)) {
    error_ = "cannot pass the probe's path to the program";
    return;
  }
  // kernel32 lies at the same address in every process, so its LoadLibraryA can start the thread.
  auto loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
  const std::optional<DWORD> remoteBase = runRemote(loadLibrary, remoteMemory_);
  HMODULE local = LoadLibraryA(dllPath.c_str());
  if (!remoteBase || *remoteBase == 0 || !local) {
    error_ = "cannot load " + dllPath + " into the program";
    if (local) FreeLibrary(local);
    return;
  }
  const auto localEntry =
      reinterpret_cast<const char*>(GetProcAddress(local, kMenuProbeEntry));
  if (localEntry) {
    const auto offset = localEntry - reinterpret_cast<const char*>(local);
    entry_ = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(static_cast<UINT_PTR>(*remoteBase) + offset));
  } else {
    error_ = std::string("the probe has no ") + kMenuProbeEntry;
  }
  FreeLibrary(local);
}

MenuProbe::~MenuProbe() {
  if (remoteMemory_) VirtualFreeEx(process_, remoteMemory_, 0, MEM_RELEASE);
}

std::optional<UINT> MenuProbe::itemState(HWND window, UINT commandId) {
  if (!entry_) return {};
  const MenuQuery query{window, commandId};
  void* remoteQuery = static_cast<char*>(remoteMemory_) + MAX_PATH;
  if (!WriteProcessMemory(process_, remoteQuery, &query, sizeof query, nullptr)) return {};
  const std::optional<DWORD> state = runRemote(entry_, remoteQuery);
  if (!state || *state == static_cast<DWORD>(-1)) return {};
  return static_cast<UINT>(*state);
}

std::optional<DWORD> MenuProbe::runRemote(LPTHREAD_START_ROUTINE routine, void* argument) {
  HANDLE thread = CreateRemoteThread(process_, nullptr, 0, routine, argument, 0, nullptr);
  if (!thread) return {};
  std::optional<DWORD> result;
  DWORD code = 0;
  if (WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &code))
    result = code;
  CloseHandle(thread);
  return result;
}

}  // namespace corvane::e2e
