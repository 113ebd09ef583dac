#pragma once
// A DLL loaded into another process. Each call runs one of its exported routines there, on a
// thread started for the call, with a block of memory that both processes read and write.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace corvane::e2e {

class RemoteLibrary {
 public:
  RemoteLibrary(HANDLE process, const std::string& dllPath, std::size_t blockBytes);
  ~RemoteLibrary();
  RemoteLibrary(const RemoteLibrary&) = delete;
  RemoteLibrary& operator=(const RemoteLibrary&) = delete;

  bool loaded() const { return remoteBase_ != 0; }
  const std::string& error() const { return error_; }

  // Copies in into the block, runs entry with the block's address, copies the block's first
  // outSize bytes into out; the routine's result, none when it could not run.
  std::optional<DWORD> call(const char* entry, const void* in, std::size_t inSize, void* out = nullptr,
                            std::size_t outSize = 0);

 private:
  std::optional<DWORD> runRemote(LPTHREAD_START_ROUTINE routine, void* argument);

  HANDLE process_;
  void* block_ = nullptr;
  std::size_t blockBytes_;
  HMODULE local_ = nullptr;  // the same DLL here, to find its routines' offsets
  UINT_PTR remoteBase_ = 0;
  std::string error_;
};

}  // namespace corvane::e2e
