#include "console/history_entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane {
namespace {

std::unique_ptr<HistoryEntry> Link(std::unique_ptr<HistoryEntry> newest, std::string text) {
  auto entry = std::make_unique<HistoryEntry>();
  entry->older = std::move(newest);
  entry->text = std::move(text);
  return entry;
}

TEST(HistoryEntry, LinksNewestFirst) {
  std::unique_ptr<HistoryEntry> newest;
  for (const char* text : {"a=2", "a*3", "x"}) newest = Link(std::move(newest), text);
  std::string walked;
  for (const HistoryEntry* entry = newest.get(); entry; entry = entry->older.get()) {
    walked += entry->text + ";";
  }
  EXPECT_EQ(walked, "x;a*3;a=2;");
}

TEST(HistoryEntry, FreesAMillionEntriesWithoutRecursingPerEntry) {
  // A destructor that recursed once per link would overflow the stack long before this.
  std::unique_ptr<HistoryEntry> newest;
  for (int i = 0; i < 1'000'000; ++i) newest = Link(std::move(newest), {});
  newest.reset();
  EXPECT_EQ(newest, nullptr);
}

}  // namespace
}  // namespace corvane
