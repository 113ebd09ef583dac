// The walk of Up and Down through the lines entered before.
#include "console/line_recall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

History Entered(const std::vector<std::string>& lines) {
  History history;
  for (const std::string& line : lines) history.add({line, false, 0});
  return history;
}

// Keys: 'u' Up, 'd' Down, 'r' a restart (Enter or Esc). What the input shows after each key;
// "=" where the input stays as it was.
std::vector<std::string> Walk(const History& history, const std::string& keys) {
  LineRecall recall;
  std::vector<std::string> shown;
  for (char key : keys) {
    if (key == 'r') {
      recall.restart();
      continue;
    }
    const auto text = key == 'u' ? recall.older(history) : recall.newer(history);
    shown.push_back(text ? std::string(*text) : "=");
  }
  return shown;
}

TEST(LineRecall, WalksNewestFirstAndPastTheNewestToAnEmptyLine) {
  const History history = Entered({"a=1", "b=2", "a+b"});
  const struct {
    const char* keys;
    std::vector<std::string> shown;
  } cases[] = {
      {"u", {"a+b"}},
      {"uuu", {"a+b", "b=2", "a=1"}},
      {"uuuu", {"a+b", "b=2", "a=1", "="}},  // the oldest stays
      {"uud", {"a+b", "b=2", "a+b"}},
      {"ud", {"a+b", ""}},                    // past the newest: an empty line
      {"udu", {"a+b", "", "a+b"}},            // and Up starts again from the newest
      {"d", {"="}},                           // no walk: the typed line stays
      {"udd", {"a+b", "", "="}},
      {"uuruu", {"a+b", "b=2", "a+b", "b=2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Walk(history, c.keys), c.shown) << c.keys;
}

TEST(LineRecall, PassesOverBlankLines) {
  const History history = Entered({"", "x=1", "", "", "x*2", ""});
  EXPECT_EQ(Walk(history, "uuudd"), (std::vector<std::string>{"x*2", "x=1", "=", "x*2", ""}));
}

TEST(LineRecall, WithNothingToRecallTheInputStays) {
  EXPECT_EQ(Walk(History(), "uud"), (std::vector<std::string>{"=", "=", "="}));
  EXPECT_EQ(Walk(Entered({"", ""}), "ud"), (std::vector<std::string>{"=", "="}));
}

TEST(LineRecall, LinesEnteredDuringAWalkAreReachedFromTheNewestAfterARestart) {
  History history = Entered({"first"});
  LineRecall recall;
  EXPECT_EQ(recall.older(history), "first");
  history.add({"second", true, 0});
  recall.restart();
  EXPECT_EQ(recall.older(history), "second");
  EXPECT_EQ(recall.older(history), "first");
  EXPECT_EQ(recall.newer(history), "second");
}

}  // namespace
}  // namespace corvane
