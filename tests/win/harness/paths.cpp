/*
 * Works out file locations from environment variables, falling back to the folder of the running
 * test program.
 */
#include "harness/paths.h"

#include <windows.h>

namespace corvane::e2e {
namespace {

std::string Environment(const char* name) {
  char value[MAX_PATH * 2];
  // An unset variable gives 0 and one that does not fit gives the size needed, so both end as an
  // empty string and the caller's default.
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

std::string TestProgramFolder() {
  char path[MAX_PATH * 2];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string full(path, length);
  // Keeps the trailing separator, so callers append names directly: C:\out\e2e.exe gives C:\out\.
  return full.substr(0, full.find_last_of("\\/") + 1);
}

}  // namespace

std::string BesideTestProgram(const std::string& fileName) { return TestProgramFolder() + fileName; }

std::string ProgramPath() {
  const std::string configured = Environment("CORVANE_EXE");
  return configured.empty() ? BesideTestProgram("corvane.exe") : configured;
}

std::string ScreenshotPath(const std::string& fileName) {
  std::string folder = Environment("CORVANE_SCREENSHOTS");
  if (folder.empty()) folder = TestProgramFolder() + "../screenshots";
  return folder + "/" + fileName;
}

}  // namespace corvane::e2e
