/*
 * Checks the scrolling of a history whose entries take two rows each. The offset counts rows
 * scrolled up from the newest end, so 0 shows the latest entry, and the same offset drives the
 * visible range, the entry under a click and the scroll bar. The scroll bar position runs the
 * other way, from the oldest row down. The text copied for an entry is checked as well.
 */
#include "console/history_scroll.h"

#include <gtest/gtest.h>

#include "console/history_rows.h"

namespace corvane {
namespace {

constexpr int kTop = 0, kBottom = 200, kRow = 20;  // a page of ten rows, five entries

TEST(HistoryScroll, OffsetsStayBetweenTheEndAndTheOldestRowAtTheTop) {
  EXPECT_EQ(PageRows(200, 20), 10);
  // The 19 pixels left over do not make a row, so a page counts whole rows only.
  EXPECT_EQ(PageRows(219, 20), 10);
  EXPECT_EQ(PageRows(200, 0), 0);
  EXPECT_EQ(MaxScrollOffset(3, 10), 0u) << "a short history does not scroll";
  EXPECT_EQ(MaxScrollOffset(5, 10), 0u);
  // 1000 entries make 2000 rows, and with ten of them in view 1990 remain to scroll. Moves past
  // either end stop at 0 or at this maximum.
  EXPECT_EQ(MaxScrollOffset(1000, 10), 1990u);
  EXPECT_EQ(ScrollOffsetBy(0, 10, 1000, 10), 10u);
  EXPECT_EQ(ScrollOffsetBy(5, -10, 1000, 10), 0u);
  EXPECT_EQ(ScrollOffsetBy(1980, 1000, 1000, 10), 1990u);
  EXPECT_EQ(ScrollOffsetBy(0, 3, 2, 10), 0u);
}

TEST(HistoryScroll, ANewEntryShowsAtTheEndUnlessTheUserScrolledUp) {
  EXPECT_EQ(OffsetAfterNewEntry(0, 1001, 10), 0u);
  // The new entry puts two rows below the view, so the offset grows by two to hold it still. At
  // offset 0 it stays 0, and the view follows the newest entry.
  EXPECT_EQ(OffsetAfterNewEntry(40, 1001, 10), 42u) << "the same rows stay in view";
  EXPECT_EQ(OffsetAfterNewEntry(1990, 1001, 10), 1992u);
}

TEST(HistoryScroll, VisibleEntriesFollowTheOffset) {
  const struct {
    std::size_t offset, entries;
    // The pair is the index of the first visible entry, counted from the newest, and the number of
    // visible entries. At offset 1 the stack's bottom moves to 220: the newest line row fills 180
    // to 200, and the value row of entry 5 fills 0 to 20, which makes six.
    EntryRange expected;
  } cases[] = {
      {0, 3, {0, 3}},        // a short history at the bottom
      {0, 1000, {0, 5}},     // a full page of the newest
      {2, 1000, {1, 5}},     // one entry up: the newest below the client
      {1, 1000, {0, 6}},     // half an entry up: the newest's line row and a sixth entry at the top
      {1990, 1000, {995, 5}},  // the oldest row at the top
      {0, 0, {0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VisibleEntryRange(kTop, kBottom, kRow, c.offset, c.entries), c.expected) << c.offset << " " << c.entries;
}

TEST(HistoryScroll, EveryVisibleEntryHasARowInTheClientAndNoOtherDoes) {
  for (std::size_t offset : {0u, 1u, 7u, 100u, 1989u, 1990u}) {
    const EntryRange range = VisibleEntryRange(kTop, kBottom, kRow, offset, 1000);
    const long long bottom = StackBottom(kBottom, kRow, offset);
    for (std::size_t index = 0; index < 1000; ++index) {
      const EntryRows rows = HistoryEntryRows(bottom, kRow, index);
      // An entry reaches from the top of its line row to the bottom of its value row, and shows if
      // that span overlaps the client. Touching an edge is not enough, hence the strict
      // comparisons.
      const bool shows = rows.input.top < kBottom && rows.result.bottom > kTop;
      EXPECT_EQ(shows, index >= range.first && index < range.first + range.count) << offset << " " << index;
    }
  }
}

TEST(HistoryScroll, AClickFindsTheEntryUnderIt) {
  EXPECT_EQ(EntryAtRow(199, kBottom, kRow, 0, 1000), 0u);
  // At offset 0 the newest entry covers 160 to 199, so 159 belongs to the next one.
  EXPECT_EQ(EntryAtRow(160, kBottom, kRow, 0, 1000), 0u);
  EXPECT_EQ(EntryAtRow(159, kBottom, kRow, 0, 1000), 1u);
  EXPECT_EQ(EntryAtRow(0, kBottom, kRow, 0, 1000), 4u);
  EXPECT_EQ(EntryAtRow(199, kBottom, kRow, 2, 1000), 1u) << "scrolled up by one entry";
  // Three entries cover 80 to 199, which leaves row 10 blank. The client's bottom, 200, is already
  // outside.
  EXPECT_EQ(EntryAtRow(10, kBottom, kRow, 0, 3), std::nullopt) << "blank space above a short history";
  EXPECT_EQ(EntryAtRow(200, kBottom, kRow, 0, 3), std::nullopt);
}

TEST(HistoryScroll, TheScrollBarCoversAllRowsAndMapsBack) {
  // 2000 rows are numbered 0 to 1999, the page is ten, and the position is the row at the top of
  // the client: 1990 minus the offset. An empty history gives a last row of 0, not -1.
  EXPECT_EQ(HistoryScrollBar(1000, 10, 0), (ScrollBarState{1999, 10, 1990}));
  EXPECT_EQ(HistoryScrollBar(1000, 10, 1990), (ScrollBarState{1999, 10, 0}));
  EXPECT_EQ(HistoryScrollBar(3, 10, 0), (ScrollBarState{5, 10, 0}));
  EXPECT_EQ(HistoryScrollBar(0, 10, 0), (ScrollBarState{0, 10, 0}));
  for (std::size_t offset : {0u, 1u, 500u, 1990u})
    EXPECT_EQ(OffsetAtScrollPosition(HistoryScrollBar(1000, 10, offset).position, 1000, 10), offset);
  // Positions beyond the ends are clamped: one before the start gives the oldest rows, one past
  // the end the newest.
  EXPECT_EQ(OffsetAtScrollPosition(-5, 1000, 10), 1990u);
  EXPECT_EQ(OffsetAtScrollPosition(5000, 1000, 10), 0u);
}

TEST(HistoryScroll, CopiesTheLineAndItsResult) {
  // The copied result lacks the leading spaces that ResultText puts before it on screen.
  EXPECT_EQ(HistoryEntryCopyText("a*3", true, 6), "a*3\r\n6.000000");
  EXPECT_EQ(HistoryEntryCopyText("x", false, 0), "x\r\nError");
  EXPECT_EQ(HistoryEntryCopyText("1/0", true, 1.0 / 0.0), "1/0\r\nNaN");
  EXPECT_EQ(HistoryEntryCopyText("0.1+0.2", true, 0.1 + 0.2, ResultFormat::SignificantDigits), "0.1+0.2\r\n0.3");
}

}  // namespace
}  // namespace corvane
