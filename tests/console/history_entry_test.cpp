/*
 * Adds outcomes to a History and walks it from newest() through older() until the entry tests
 * false, checking that texts, flags and values come back in the reverse of the order they were
 * added. The histories range from empty to a million entries, and the larger ones compute the
 * expected entry from its position.
 */
#include "console/history_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/history.h"

namespace corvane {
namespace {

// The semicolon after each text makes an empty line visible in the walked string too.
std::string Walk(const History& history) {
  std::string walked;
  for (HistoryEntry entry = history.newest(); entry; entry = entry.older()) {
    walked += std::string(entry.text()) + ";";
  }
  return walked;
}

TEST(HistoryEntry, WalksNewestFirst) {
  History history;
  EXPECT_FALSE(history.newest());  // nothing yet
  for (const char* text : {"a=2", "a*3", "x"}) history.add({text, true, 1});
  EXPECT_EQ(history.size(), 3u);
  EXPECT_EQ(Walk(history), "x;a*3;a=2;");
}

TEST(HistoryEntry, KeepsEveryOutcomeAsAdded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const LineOutcome outcomes[] = {{"a=2", true, 2},      {"", false, 0},  {"undefined+1", false, 0},
                                  {"0/0", true, nan},    {"1/0", true, std::numeric_limits<double>::infinity()},
                                  {"-0", true, -0.0},    {std::string(999, 'x'), true, 3.5}};
  History history;
  // Enough lines to fill several of the blocks the store keeps them in.
  constexpr std::size_t kLines = 5000;
  for (std::size_t i = 0; i < kLines; ++i) history.add(outcomes[i % std::size(outcomes)]);
  ASSERT_EQ(history.size(), kLines);
  std::size_t position = kLines;
  for (HistoryEntry entry = history.newest(); entry; entry = entry.older()) {
    // The position is decremented before use, so the newest entry is compared at 4999, and 4999 %
    // 7 = 1 selects the empty, failed line.
    const LineOutcome& added = outcomes[--position % std::size(outcomes)];
    ASSERT_EQ(entry.text(), added.text) << position;
    ASSERT_EQ(entry.ok(), added.ok) << position;
    // NaN compares unequal to itself and needs its own check. -0.0 equals 0.0, so only the sign
    // bit shows whether the minus was kept.
    if (std::isnan(added.value)) {
      ASSERT_TRUE(std::isnan(entry.value())) << position;
    } else {
      ASSERT_EQ(entry.value(), added.value) << position;
      ASSERT_EQ(std::signbit(entry.value()), std::signbit(added.value)) << position;
    }
  }
  EXPECT_EQ(position, 0u);  // every entry walked, the oldest last
}

TEST(HistoryEntry, HoldsAMillionEntries) {
  constexpr int kLines = 1'000'000;
  History history;
  for (int i = 0; i < kLines; ++i) history.add({i % 2 ? "" : std::to_string(i), i % 3 == 0, 0});
  ASSERT_EQ(history.size(), static_cast<std::size_t>(kLines));
  int line = kLines;
  for (HistoryEntry entry = history.newest(); entry; entry = entry.older()) {
    --line;
    ASSERT_EQ(entry.text(), line % 2 ? "" : std::to_string(line));
    ASSERT_EQ(entry.ok(), line % 3 == 0);
  }
  EXPECT_EQ(line, 0);
}

}  // namespace
}  // namespace corvane
