// The console's lines and its history: values, failures and blank lines as the history control
// draws them, compared pixel for pixel with a rendering of the expected rows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_run.h"
#include "harness/user_input.h"

namespace corvane::e2e {
namespace {

class ConsoleHistory : public ConsoleRun {};

TEST_F(ConsoleHistory, LinesEnteredWithTheKeyAndTheButtonKeepTheirVariables) {
  ShowLarge();
  ASSERT_TRUE(console_->enterWithKey("a=2"));
  ASSERT_TRUE(console_->enterWithButton("a*3"));
  EXPECT_TRUE(console_->shows({{"a*3", "  6.000000"}, {"a=2", "  2.000000"}}));
  ASSERT_TRUE(console_->enterWithKey("a=5"));
  ASSERT_TRUE(console_->enterWithButton("a+1"));
  EXPECT_TRUE(console_->shows({{"a+1", "  6.000000"},
                               {"a=5", "  5.000000"},
                               {"a*3", "  6.000000"},
                               {"a=2", "  2.000000"}}));
}


TEST_F(ConsoleHistory, FailuresNonFiniteValuesAndBlankLines) {
  ShowLarge();
  ASSERT_TRUE(console_->enterWithButton("x"));  // x lives only in the plotters' contexts
  ASSERT_TRUE(console_->enterWithKey("1/0"));
  ASSERT_TRUE(console_->enterWithButton("-1/0"));
  ASSERT_TRUE(console_->enterWithKey(" \t "));
  ASSERT_TRUE(console_->enterWithButton(""));  // "Enter" on an empty input
  ASSERT_TRUE(console_->enterWithButton("10^20"));
  EXPECT_TRUE(console_->shows({{"10^20", "  100000000000000000000.000000"},
                               {"", ""},
                               {"", ""},
                               {"-1/0", "  NaN"},
                               {"1/0", "  NaN"},
                               {"x", " Error"}}));
}

TEST_F(ConsoleHistory, AFailingLineBetweenTwoGoodOnesLeavesTheVariablesAlone) {
  ShowLarge();
  ASSERT_TRUE(console_->enterWithButton("b=4"));
  ASSERT_TRUE(console_->enterWithButton("b=y+1"));  // y was never assigned
  ASSERT_TRUE(console_->enterWithKey("b=2)"));  // does not compile
  ASSERT_TRUE(console_->enterWithButton("b=nosuch(1)"));
  ASSERT_TRUE(console_->enterWithButton("b*2"));
  EXPECT_TRUE(console_->shows({{"b*2", "  8.000000"},
                               {"b=nosuch(1)", " Error"},
                               {"b=2)", " Error"},
                               {"b=y+1", " Error"},
                               {"b=4", "  4.000000"}}));
}

TEST_F(ConsoleHistory, ALongLineIsRecordedWithItsFirst999Characters) {
  ShowLarge();
  std::string line;
  while (line.size() < 1200) line += "1+";
  // Whole, the line ends in "+" and fails; its first 999 characters add up 500 ones.
  ASSERT_TRUE(console_->enterWithButton(line));
  EXPECT_TRUE(console_->shows({{line.substr(0, 999), "  500.000000"}}));
}

// Checks that do not depend on how the font draws: where ink is, and in which colour.
TEST_F(ConsoleHistory, TheNewestEntryIsAtTheBottomWithItsValueInBlueAndWhiteAbove) {
  ShowLarge();
  ASSERT_TRUE(console_->enterWithButton("1"));
  ASSERT_TRUE(console_->enterWithButton("2"));
  ASSERT_TRUE(console_->shows({{"2", "  2.000000"}, {"1", "  1.000000"}}));
  ParkCursor();
  const Image image = console_->historyImage();
  const int h = console_->rowHeight();
  ASSERT_GT(image.height, 4 * h);

  // Row 0 is the bottom row: the newest value; rows alternate value, text upwards.
  auto rowHas = [&](int row, auto wanted) {
    for (int y = image.height - (row + 1) * h; y < image.height - row * h; ++y)
      for (int x = 0; x < image.width; ++x)
        if (wanted(image.at(x, y))) return true;
    return false;
  };
  const auto blue = [](Pixel p) { return p == 0x0000FF; };
  const auto black = [](Pixel p) { return p == 0x000000; };
  for (int valueRow : {0, 2}) {
    EXPECT_TRUE(rowHas(valueRow, blue)) << "value row " << valueRow;
    EXPECT_FALSE(rowHas(valueRow, black)) << "value row " << valueRow;
  }
  for (int textRow : {1, 3}) {
    EXPECT_TRUE(rowHas(textRow, black)) << "text row " << textRow;
    EXPECT_FALSE(rowHas(textRow, blue)) << "text row " << textRow;
  }
  for (int y = 0; y < image.height - 4 * h; ++y)
    for (int x = 0; x < image.width; ++x)
      ASSERT_EQ(image.at(x, y), 0xFFFFFFu) << "above the history at (" << x << "," << y << ")";

  // A different height moves the rows to the new bottom edge.
  ASSERT_TRUE(console_->place(60, 60, 420, 300));
  EXPECT_TRUE(console_->shows({{"2", "  2.000000"}, {"1", "  1.000000"}}));
}

TEST_F(ConsoleHistory, AHistoryTallerThanTheControlLosesItsOldestRowsAtTheTop) {
  ShowLarge();
  std::vector<ShownLine> shown;
  for (int i = 1; i <= 40; ++i) {
    const std::string line = "n=" + std::to_string(i);
    ASSERT_TRUE(console_->enterWithButton(line));
    shown.insert(shown.begin(), {line, "  " + std::to_string(i) + ".000000"});
  }
  // The reference draws every entry and lets the top edge clip them. The heights leave the top
  // edge through a value row, through a text row, and exactly between two entries.
  const int h = console_->rowHeight();
  for (int cut : {h / 2, h + h / 2, 0}) {
    const int height = 5 * 2 * h + cut;
    ASSERT_TRUE(console_->sizeHistoryTo(480, height));
    ASSERT_EQ(console_->historySize().cy, height);
    EXPECT_TRUE(console_->shows(shown)) << "history " << height << " high";
  }
}

}  // namespace
}  // namespace corvane::e2e
