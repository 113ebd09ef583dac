#pragma once
#include <functional>

namespace corvane::e2e {

// Every wait of the harness is bounded; this is generous because a first Wine start is slow.
inline constexpr int kWaitMs = 15000;

// Polls condition until it holds or timeoutMs have passed; returns its last value.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kWaitMs);

// Milliseconds on a monotonic clock.
unsigned long long NowMs();

}  // namespace corvane::e2e
