/*
 * A reader thread blocks on the pipe and passes each chunk to append, which cuts it into lines,
 * while the test's side polls copies of the finished ones. lines_ and partial_ change only in
 * append, under the exclusive lock; size and lines read under the shared one. The waits take the
 * lock anew for each poll, so the reader can append in between.
 */
#include "harness/trace_log.h"

#include <algorithm>

#include "harness/wait.h"

namespace corvane::e2e {
namespace {

class ReadLock {
 public:
  explicit ReadLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockShared(&lock_); }
  ~ReadLock() { ReleaseSRWLockShared(&lock_); }

 private:
  SRWLOCK& lock_;
};

class WriteLock {
 public:
  explicit WriteLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
  ~WriteLock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK& lock_;
};

}  // namespace

TraceLog::TraceLog(HANDLE readEnd) : pipe_(readEnd) {
  // The members are initialised before this body runs, so the new thread may use them at once.
  thread_ = CreateThread(nullptr, 0, &TraceLog::ReadLoop, this, 0, nullptr);
}

TraceLog::~TraceLog() {
  if (thread_) {
    // The reader ends when the program's end of the pipe closes; never wait for ever.
    if (WaitForSingleObject(thread_, 5000) != WAIT_OBJECT_0) {
      // Makes a ReadFile that is still blocked fail, which ends ReadLoop.
      CancelSynchronousIo(thread_);
      WaitForSingleObject(thread_, 5000);
    }
    CloseHandle(thread_);
  }
  CloseHandle(pipe_);
}

DWORD WINAPI TraceLog::ReadLoop(void* self) {
  auto& log = *static_cast<TraceLog*>(self);
  char buffer[512];
  DWORD count = 0;
  while (ReadFile(log.pipe_, buffer, sizeof buffer, &count, nullptr) && count > 0)
    log.append(std::string_view(buffer, count));
  return 0;
}

void TraceLog::append(std::string_view chunk) {
  WriteLock hold(lock_);
  for (char c : chunk) {
    if (c == '\n') {
      // A line end may be split over two chunks: "ab\r" and then "\nc" give the line "ab" and
      // leave "c" in partial_, unseen by readers until its own newline comes.
      if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
      lines_.push_back(std::move(partial_));
      partial_.clear();
    } else {
      partial_ += c;
    }
  }
}

std::size_t TraceLog::size() const {
  ReadLock hold(lock_);
  return lines_.size();
}

std::vector<std::string> TraceLog::lines(std::size_t from) const {
  ReadLock hold(lock_);
  if (from >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

bool TraceLog::waitForLine(std::string_view line, std::size_t from, int timeoutMs) const {
  return WaitUntil(
      [&] {
        const auto seen = lines(from);
        return std::find(seen.begin(), seen.end(), line) != seen.end();
      },
      timeoutMs);
}

void TraceLog::waitUntilQuiet(int quietMs, int timeoutMs) const {
  std::size_t seen = size();
  // The quiet time counts from this call, and text still without its newline does not restart it.
  unsigned long long lastChange = NowMs();
  WaitUntil(
      [&] {
        if (const std::size_t now = size(); now != seen) {
          seen = now;
          lastChange = NowMs();
        }
        return NowMs() - lastChange >= static_cast<unsigned long long>(quietMs);
      },
      timeoutMs);
}

}  // namespace corvane::e2e
