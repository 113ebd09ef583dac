#pragma once
// The program's standard output, collected line by line on a thread of its own.
#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::e2e {

class TraceLog {
 public:
  // Takes the read end of the program's stdout pipe and reads it until the writer closes it.
  explicit TraceLog(HANDLE readEnd);
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  std::size_t size() const;
  std::vector<std::string> lines(std::size_t from = 0) const;
  // True when line appears at an index >= from within timeoutMs.
  bool waitForLine(std::string_view line, std::size_t from, int timeoutMs) const;
  // Returns once no line has arrived for quietMs (at most timeoutMs in all).
  void waitUntilQuiet(int quietMs, int timeoutMs) const;

 private:
  static DWORD WINAPI ReadLoop(void* self);
  void append(std::string_view chunk);

  HANDLE pipe_;
  HANDLE thread_ = nullptr;
  mutable SRWLOCK lock_ = SRWLOCK_INIT;
  std::vector<std::string> lines_;
  std::string partial_;
};

}  // namespace corvane::e2e
