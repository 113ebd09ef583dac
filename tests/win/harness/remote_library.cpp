/*
 * Loads a DLL into another process and runs its exports there on remote threads. The constructor
 * passes the path through a shared block and starts LoadLibraryA remotely, then loads the same DLL
 * locally so that call can work out where each routine lies. The block is reused by every call, so
 * calls must not overlap. The process handle is borrowed and must outlive this object.
 */
#include "harness/remote_library.h"

#include <algorithm>

namespace corvane::e2e {

RemoteLibrary::RemoteLibrary(HANDLE process, const std::string& dllPath, std::size_t blockBytes)
    : process_(process), blockBytes_(std::max<std::size_t>(blockBytes, MAX_PATH)) {
  block_ = VirtualAllocEx(process_, nullptr, blockBytes_, MEM_COMMIT, PAGE_READWRITE);
  // The block has at least MAX_PATH bytes, so a path of up to 259 characters fits with its
  // terminating zero.
  if (!block_ || dllPath.size() >= MAX_PATH ||
      !WriteProcessMemory(process_, block_, dllPath.c_str(), dllPath.size() + 1, nullptr)) {
    error_ = "cannot pass the path of " + dllPath + " to the program";
    return;
  }
  // kernel32 lies at the same address in every process, so its LoadLibraryA can start the thread.
  auto loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
  // The thread's exit code is LoadLibraryA's result, with 0 meaning that the load failed.
  const std::optional<DWORD> remoteBase = runRemote(loadLibrary, block_);
  local_ = LoadLibraryA(dllPath.c_str());
  if (!remoteBase || *remoteBase == 0 || !local_) {
    error_ = "cannot load " + dllPath + " into the program";
    return;
  }
  remoteBase_ = *remoteBase;
}

RemoteLibrary::~RemoteLibrary() {
  if (local_) FreeLibrary(local_);
  if (block_) VirtualFreeEx(process_, block_, 0, MEM_RELEASE);
}

std::optional<DWORD> RemoteLibrary::call(const char* entry, const void* in, std::size_t inSize, void* out,
                                         std::size_t outSize) {
  if (!loaded() || inSize > blockBytes_ || outSize > blockBytes_) return {};
  const auto localEntry = reinterpret_cast<const char*>(GetProcAddress(local_, entry));
  if (!localEntry) {
    error_ = std::string("the probe has no ") + entry;
    return {};
  }
  // A routine has the same offset in both copies: local base 0x10000000 and entry 0x10001230 give
  // 0x1230, added to the remote base.
  const auto offset = localEntry - reinterpret_cast<const char*>(local_);
  const auto remoteEntry = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(remoteBase_ + offset));
  if (!WriteProcessMemory(process_, block_, in, inSize, nullptr)) return {};
  const std::optional<DWORD> result = runRemote(remoteEntry, block_);
  if (result && out && !ReadProcessMemory(process_, block_, out, outSize, nullptr)) return {};
  return result;
}

std::optional<DWORD> RemoteLibrary::runRemote(LPTHREAD_START_ROUTINE routine, void* argument) {
  HANDLE thread = CreateRemoteThread(process_, nullptr, 0, routine, argument, 0, nullptr);
  if (!thread) return {};
  std::optional<DWORD> result;
  DWORD code = 0;
  // The exit code is asked for only once the thread has ended; a running thread would report
  // STILL_ACTIVE instead.
  if (WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &code)) result = code;
  CloseHandle(thread);
  return result;
}

}  // namespace corvane::e2e
