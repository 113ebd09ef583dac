#pragma once
// What a careless or hostile user types: equations, range numbers and console lines with bytes of
// 128 and more, control characters, very long texts, and numbers at and beyond the double range.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace corvane::e2e {

// A reproducible source of choices: one seed gives the same sequence on every platform, because
// only the engine's raw output (fixed by the standard) is used.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // 0 to count - 1.
  std::uint32_t below(std::uint32_t count) { return engine_() % count; }
  int between(int low, int high) {
    return low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1)));
  }
  bool percent(std::uint32_t chance) { return below(100) < chance; }
  template <class T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[below(N)];
  }

 private:
  std::mt19937 engine_;
};

// An equation in variable, or one that uses another, or does not compile, or is no text at all.
std::string HostileEquation(Random& random, const std::string& variable);
std::string HostileNumber(Random& random);
// A minimum and a maximum in the right order, from the ordinary to the extremes of the doubles.
std::pair<std::string, std::string> HostileSpan(Random& random);
std::string HostileConsoleLine(Random& random);

// The text for a log: bytes outside printable ASCII as \xNN, cut after limit bytes with the full
// length noted.
std::string Printable(const std::string& text, std::size_t limit = 48);

}  // namespace corvane::e2e
