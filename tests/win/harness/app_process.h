#pragma once
// One started program with its standard output on a pipe.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "harness/trace_log.h"

namespace corvane::e2e {

class AppProcess {
 public:
  // Starts exePath with the arguments (as the command line after the program's name);
  // started() tells whether that worked, error() why not.
  explicit AppProcess(const std::string& exePath, const std::string& arguments = "");
  // Ends the program if it still runs (it is ours to end), then stops reading its output.
  ~AppProcess();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  bool started() const { return info_.hProcess != nullptr; }
  const std::string& error() const { return error_; }
  HANDLE handle() const { return info_.hProcess; }
  DWORD id() const { return info_.dwProcessId; }
  bool running() const;
  TraceLog& trace() { return *trace_; }

  // The exit code once the program has ended within timeoutMs.
  std::optional<DWORD> waitForExit(int timeoutMs);

 private:
  PROCESS_INFORMATION info_{};
  std::unique_ptr<TraceLog> trace_;
  std::string error_;
};

}  // namespace corvane::e2e
