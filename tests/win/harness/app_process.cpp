/*
 * Starts a program with its standard output on a pipe and ends it together with the object. The
 * constructor makes the pipe, starts the process and hands the read end to a TraceLog. If the
 * start fails, error_ says why and the process handle stays null, which is what started() tests
 * before the other methods use the handle.
 */
#include "harness/app_process.h"

namespace corvane::e2e {

AppProcess::AppProcess(const std::string& exePath, const std::string& arguments) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
    error_ = "CreatePipe failed: " + std::to_string(GetLastError());
    return;
  }
  // Both ends were created inheritable, but the program should get only the write end.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  std::string commandLine = "\"" + exePath + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  const BOOL created = CreateProcessA(exePath.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      0, nullptr, nullptr, &startup, &info_);
  // Read at once, because the calls below may overwrite the last error.
  const DWORD failure = GetLastError();
  // Only the program may hold the write end, so that the reader sees the pipe close at its exit.
  CloseHandle(writeEnd);
  trace_ = std::make_unique<TraceLog>(readEnd);
  if (!created) {
    info_ = {};
    error_ = "cannot start " + exePath + ": error " + std::to_string(failure);
    return;
  }
  CloseHandle(info_.hThread);
  info_.hThread = nullptr;
}

AppProcess::~AppProcess() {
  if (started()) {
    if (running()) {
      TerminateProcess(info_.hProcess, 1);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hProcess);
  }
  // The reader is stopped last, when the program's exit has closed the write end.
  trace_.reset();
}

bool AppProcess::running() const {
  return started() && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> AppProcess::waitForExit(int timeoutMs) {
  // An empty result means not started or not ended in time.
  if (!started() || WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return {};
  DWORD code = 0;
  if (!GetExitCodeProcess(info_.hProcess, &code)) return {};
  return code;
}

}  // namespace corvane::e2e
