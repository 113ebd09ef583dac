#include "graph/double_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace corvane {
namespace {

// Doubles as unsigned keys in the same order (-0 just below 0).
std::uint64_t OrderKey(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return bits >> 63 ? ~bits : bits | (std::uint64_t(1) << 63);
}

double FromOrderKey(std::uint64_t key) {
  return std::bit_cast<double>(key >> 63 ? key & ~(std::uint64_t(1) << 63) : ~key);
}

bool Negative(double value) { return value < 0; }

}  // namespace

double NextDouble(double x) { return std::nextafter(x, INFINITY); }
double PreviousDouble(double x) { return std::nextafter(x, -INFINITY); }

DoublePair SplitDoubles(const DoublePredicate& onLowSide, double a, double b) {
  std::uint64_t low = OrderKey(a), high = OrderKey(b);
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    (onLowSide(FromOrderKey(middle)) ? low : high) = middle;
  }
  return {FromOrderKey(low), FromOrderKey(high)};
}

std::optional<SignChange> NarrowSignChange(const RealFunction& f, double a, double b, double fa, double fb) {
  std::uint64_t low = OrderKey(a), high = OrderKey(b);
  const bool lowNegative = Negative(fa);
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    const double x = FromOrderKey(middle), fx = f(x);
    if (std::isnan(fx)) return std::nullopt;
    if (fx == 0) return SignChange{x, x, 0, 0, true};
    if (Negative(fx) == lowNegative) {
      low = middle;
      fa = fx;
    } else {
      high = middle;
      fb = fx;
    }
  }
  return SignChange{FromOrderKey(low), FromOrderKey(high), fa, fb, false};
}

double LeastDouble(const RealFunction& f, double a, double b) {
  // Golden section on the keys: a probe in the larger part beside the best point so far, each
  // step cutting off the part the comparison rules out. Comparing points far apart, rather than
  // neighbours, is not misled by rounding, which leaves neighbouring doubles the same value.
  std::uint64_t low = OrderKey(a), high = OrderKey(b);
  const auto golden = [](std::uint64_t width) {
    return std::max<std::uint64_t>(1, static_cast<std::uint64_t>(static_cast<double>(width) * 0.3819660112501051));
  };
  std::uint64_t best = low + (high - low) / 2;
  double bestValue = f(FromOrderKey(best));
  // Each step leaves about 0.618 of the keys, so 2^64 of them take about 92 steps.
  for (int step = 0; step < 2 * kMaxDoubleHalvings - 3 && high - low > 2; ++step) {
    const bool leftLarger = best - low > high - best;
    const std::uint64_t probe = leftLarger ? best - golden(best - low) : best + golden(high - best);
    const double value = f(FromOrderKey(probe));
    if (value < bestValue) {
      (probe < best ? high : low) = best;
      best = probe;
      bestValue = value;
    } else {
      (probe < best ? low : high) = probe;
    }
  }
  // The neighbours of the best, where still in the interval, are the doubles left unseen.
  const std::uint64_t around = best;
  for (const std::uint64_t key : {around - 1, around + 1}) {
    if (key < low || key > high) continue;
    const double value = f(FromOrderKey(key));
    if (value < bestValue) {
      best = key;
      bestValue = value;
    }
  }
  return FromOrderKey(best);
}

}  // namespace corvane
