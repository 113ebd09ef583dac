#pragma once
// Writes that fail part way, as on a full disk: a limit on the size of the files this process
// writes, for the tests of the writers that must leave an old file whole.
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>

namespace corvane::test {

// Runs action while no file may grow beyond bytes (the signal such a write raises is ignored, so
// the write just fails); action's result.
template <class Action>
auto WithFileSizeLimit(rlim_t bytes, Action action) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
  const auto result = action();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  return result;
}

}  // namespace corvane::test
#endif
