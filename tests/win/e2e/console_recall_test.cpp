// Up, Down and Esc in the console's input line, pressed as real keys: the lines entered before
// come back newest first, and nothing joins the history until Enter.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "console_run.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

class ConsoleRecall : public ConsoleRun {
 protected:
  // Presses each key with the console in front and checks what the input line shows after it.
  void ExpectInputAfterKeys(const std::vector<std::pair<WORD, std::string>>& keys) {
    ASSERT_TRUE(BringToFront(console_->window()));
    for (const auto& [key, shown] : keys) {
      PressKey(key);
      EXPECT_TRUE(WaitUntil([&] { return TextOf(console_->input()) == shown; }, 5000))
          << "after key " << key << " the input shows \"" << TextOf(console_->input())
          << "\", not \"" << shown << '"';
    }
  }
};

TEST_F(ConsoleRecall, UpAndDownWalkTheLinesNewestFirstAndEnterAddsTheRecalledOne) {
  ShowLarge();
  for (const char* line : {"a=2", "a*3", ""}) ASSERT_TRUE(console_->enterWithKey(line));

  ExpectInputAfterKeys({{VK_UP, "a*3"},  // the blank line has nothing to recall
                        {VK_UP, "a=2"},
                        {VK_UP, "a=2"},  // the oldest stays
                        {VK_DOWN, "a*3"},
                        {VK_DOWN, ""},   // past the newest: an empty line
                        {VK_UP, "a*3"}});
  EXPECT_TRUE(console_->shows({{"", ""}, {"a*3", "  6.000000"}, {"a=2", "  2.000000"}}))
      << "recalling adds nothing";

  // The caret stands after the recalled line, so typing goes on from there.
  ASSERT_TRUE(TypeText("+1"));
  ASSERT_TRUE(WaitUntil([&] { return TextOf(console_->input()) == "a*3+1"; }, 5000))
      << TextOf(console_->input());
  PressKey(VK_RETURN);
  EXPECT_TRUE(console_->shows({{"a*3+1", "  7.000000"},
                               {"", ""},
                               {"a*3", "  6.000000"},
                               {"a=2", "  2.000000"}}));
  ExpectInputAfterKeys({{VK_UP, "a*3+1"}});  // Enter starts the walk again from the newest
}

TEST_F(ConsoleRecall, EscClearsTheInputAndStartsTheWalkAgain) {
  ShowLarge();
  for (const char* line : {"b=1", "b+1"}) ASSERT_TRUE(console_->enterWithKey(line));
  ExpectInputAfterKeys(
      {{VK_UP, "b+1"}, {VK_UP, "b=1"}, {VK_ESCAPE, ""}, {VK_UP, "b+1"}, {VK_ESCAPE, ""}});

  ASSERT_TRUE(console_->typeInput("b*100"));
  ExpectInputAfterKeys({{VK_ESCAPE, ""}});
  EXPECT_TRUE(console_->visible()) << "Esc only clears the input";
  EXPECT_TRUE(console_->shows({{"b+1", "  2.000000"}, {"b=1", "  1.000000"}}));
}

TEST_F(ConsoleRecall, WithAnEmptyHistoryUpAndDownLeaveTheTypedLine) {
  ShowLarge();
  ASSERT_TRUE(console_->typeInput("1+2"));
  ExpectInputAfterKeys({{VK_UP, "1+2"}, {VK_DOWN, "1+2"}});
  PressKey(VK_RETURN);
  EXPECT_TRUE(console_->shows({{"1+2", "  3.000000"}}));
}

}  // namespace
}  // namespace corvane::e2e
