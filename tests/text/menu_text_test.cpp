/*
 * Checks the two readings of a menu item's text: AccessKey finds the marked letter, and
 * PlainMenuText gives the label without its markup. Both must treat "&&" as a literal ampersand.
 */
#include "text/menu_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvane {
namespace {

TEST(MenuText, AccessKeyIsTheLetterAfterASingleAmpersandInLowerCase) {
  const std::pair<std::string, std::optional<char>> cases[] = {
      {"&Export...\tCtrl+E", 'e'},
      {"E&xit", 'x'},
      {"Zoom &In\tAlt++", 'i'},
      {"Save && &Quit", 'q'},  // "&&" is an ampersand
      {"A && B", std::nullopt},
      {"Plain", std::nullopt},
      {"Ends with &", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, key] : cases) EXPECT_EQ(AccessKey(text), key) << text;
}

// The ellipsis goes only from the end of the label, after the tab and key are cut:
// "&Export...\tCtrl+E" gives "Export", while "Wait...more" stays whole.
TEST(MenuText, PlainTextDropsTheMarkTheKeyAndTheEllipsis) {
  const std::pair<std::string, std::string> cases[] = {
      {"&Export...\tCtrl+E", "Export"},
      {"Op&tions...", "Options"},
      {"Zoom &In\tAlt++", "Zoom In"},
      {"Save && &Quit", "Save & Quit"},
      {"&Immediate Window\tCtrl+I", "Immediate Window"},
      {"Wait...more", "Wait...more"},
      {"", ""},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(PlainMenuText(text), plain) << text;
}

}  // namespace
}  // namespace corvane
