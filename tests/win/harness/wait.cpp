/*
 * Polls a condition about every 10 ms, testing it before the first sleep and once more at the
 * deadline.
 */
#include "harness/wait.h"

#include <windows.h>

namespace corvane::e2e {

unsigned long long NowMs() { return GetTickCount64(); }

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  const unsigned long long deadline = NowMs() + timeoutMs;
  while (!condition()) {
    if (NowMs() >= deadline) return condition();
    Sleep(10);
  }
  return true;
}

}  // namespace corvane::e2e
