/*
 * Checks where the two rows of a history entry lie when entries are stacked up from the bottom,
 * and how many entries reach into the client. A model that paints a single column of pixels ties
 * the two together: painting only the counted entries must give the same column as painting all of
 * them.
 */
#include "console/history_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvane {
namespace {

TEST(HistoryEntryRows, StacksTwoRowsPerEntryUpFromTheBottom) {
  for (int bottom : {0, 37, 300}) {
    for (int h : {1, 13, 20}) {
      for (std::size_t index = 0; index < 5; ++index) {
        // For bottom 300, row height 20 and index 2, the value row spans 220 - 20 = 200 to 300 - 2
        // * 20 * 2 = 220, and the line row spans 180 to 200.
        const EntryRows rows = HistoryEntryRows(bottom, h, index);
        EXPECT_EQ(rows.result.bottom, bottom - 2LL * h * static_cast<long long>(index));
        EXPECT_EQ(rows.result.bottom - rows.result.top, h);
        EXPECT_EQ(rows.input.bottom, rows.result.top) << "the value sits right under its line";
        EXPECT_EQ(rows.input.bottom - rows.input.top, h);
        if (index > 0) {
          EXPECT_EQ(HistoryEntryRows(bottom, h, index - 1).input.top, rows.result.bottom)
              << "an older entry sits right above the newer one";
        }
      }
    }
  }
}

TEST(HistoryEntryRows, FarOffEntriesOfAHugeHistoryDoNotWrapAround) {
  // The entry lies 2 * 1000 * 3,000,000 = 6,000,000,000 pixels above the bottom, a distance that
  // does not fit in 32 bits.
  const EntryRows rows = HistoryEntryRows(500, 1000, 3'000'000);
  EXPECT_LT(rows.input.top, 0);
  EXPECT_LT(rows.result.bottom, 0);
}

struct VisibleCase {
  const char* what;
  int top, bottom, rowHeight;
  std::size_t entries, expected;
};

TEST(VisibleHistoryEntries, CountsTheEntriesThatReachIntoTheClient) {
  // An entry is 40 pixels high at row height 20. In a client of 410 pixels ten entries take 400,
  // and the value row of the eleventh ends at 410 - 400 = 10, still below the top edge at 0, so
  // eleven count.
  const VisibleCase cases[] = {
      {"empty history", 0, 300, 20, 0, 0},
      {"short history is drawn whole", 0, 300, 20, 3, 3},
      {"history exactly filling the client", 0, 400, 20, 10, 10},
      {"one entry beyond an exact fit", 0, 400, 20, 11, 10},
      {"entry cut by the top edge still shows", 0, 410, 20, 100, 11},
      {"only its value row shows", 0, 430, 20, 100, 11},
      {"nonzero top", 50, 450, 20, 100'000, 10},
      {"client lower than one row", 0, 5, 20, 7, 1},
      {"zero-height client", 0, 0, 20, 7, 0},
      {"inverted client", 10, 0, 20, 7, 0},
      {"zero row height draws nothing", 0, 300, 0, 7, 0},
  };
  for (const VisibleCase& c : cases) {
    EXPECT_EQ(VisibleHistoryEntries(c.top, c.bottom, c.rowHeight, c.entries), c.expected)
        << c.what;
  }
}

// A one-pixel-wide model of the control: every row paints its clipped span with its own mark.
using Column = std::vector<long long>;
constexpr long long kWhite = -1;

// Pixel 0 of the column is the client's top edge. A client with its bottom above its top gives an
// empty column instead of a huge size from a negative difference.
Column Paint(int top, int bottom, int rowHeight, std::size_t drawnEntries) {
  Column pixels(static_cast<std::size_t>(std::max(0, bottom - top)), kWhite);
  auto fill = [&](RowSpan span, long long mark) {
    // Clipping to the client keeps y - top inside the vector, also for rows that lie partly or
    // wholly above the top edge.
    const long long from = std::max<long long>(span.top, top);
    const long long to = std::min<long long>(span.bottom, bottom);
    for (long long y = from; y < to; ++y) pixels[static_cast<std::size_t>(y - top)] = mark;
  };
  for (std::size_t index = 0; index < drawnEntries; ++index) {
    const EntryRows rows = HistoryEntryRows(bottom, rowHeight, index);
    // Line rows get even marks and value rows odd ones, so entry 3 paints 6 and 7, and a row that
    // is missing or swapped changes the column.
    const long long mark = 2 * static_cast<long long>(index);
    fill(rows.result, mark + 1);
    fill(rows.input, mark);
  }
  return pixels;
}

TEST(VisibleHistoryEntries, SkippingLeavesTheSameRowsAsDrawingAllAndClipping) {
  for (int top : {0, 7}) {
    // Heights just below, at and just above one row (20) and one entry (40) are where a rounding
    // mistake in the count would show.
    for (int height : {0, 1, 19, 20, 39, 40, 41, 200, 333}) {
      for (int h : {1, 3, 20, 21}) {
        for (std::size_t entries : {0u, 1u, 2u, 9u, 10u, 11u, 150u}) {
          const int bottom = top + height;
          const std::size_t visible = VisibleHistoryEntries(top, bottom, h, entries);
          EXPECT_EQ(Paint(top, bottom, h, visible), Paint(top, bottom, h, entries))
              << "top " << top << " height " << height << " row " << h << " entries " << entries;
          for (std::size_t index = visible; index < entries; ++index) {
            // Spans exclude their bottom, so an entry that ends exactly at the top edge covers no
            // pixel and may be skipped.
            EXPECT_LE(HistoryEntryRows(bottom, h, index).result.bottom, top)
                << "a skipped entry lies wholly above the top edge";
          }
        }
      }
    }
  }
}

TEST(VisibleHistoryEntries, ALongHistoryDrawsNoMoreThanAShortOneThatFillsTheClient) {
  // An entry is 42 pixels high here, so 600 pixels hold 14 whole entries and part of a fifteenth,
  // and both histories have more than that.
  EXPECT_EQ(VisibleHistoryEntries(0, 600, 21, 100'000), VisibleHistoryEntries(0, 600, 21, 100));
}

}  // namespace
}  // namespace corvane
