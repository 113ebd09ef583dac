#pragma once
// A global WH_CALLWNDPROC hook from a probe DLL, which the system loads into every process of the
// desktop, and the shared memory block it logs into; both live as long as this object.
#include <windows.h>

#include <cstddef>
#include <string>

namespace corvane::e2e {

class ProbeHook {
 public:
  // Creates the log logName of logSize bytes, zeroed, then hooks hookName of the DLL at dllPath.
  ProbeHook(const std::string& dllPath, const char* hookName, const char* logName,
            std::size_t logSize);
  ~ProbeHook();
  ProbeHook(const ProbeHook&) = delete;
  ProbeHook& operator=(const ProbeHook&) = delete;

  bool installed() const { return hook_ != nullptr; }
  const std::string& error() const { return error_; }
  // The mapped log; null when it could not be created.
  void* log() const { return log_; }

 private:
  HANDLE mapping_ = nullptr;
  void* log_ = nullptr;
  HMODULE module_ = nullptr;
  HHOOK hook_ = nullptr;
  std::string error_;
};

}  // namespace corvane::e2e
