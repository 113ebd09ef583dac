/*
 * Runs a table of owner and dialog rectangles through SaveDialogPosition and compares the corner
 * it returns, so each rule of the placement is one row whose label is printed on failure.
 */
#include "settings/save_dialog_position.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct PositionCase {
  const char* what;
  ScreenRect owner;
  ScreenRect dialog;
  ScreenPoint expected;
};

TEST(SaveDialogPosition, CentresOverTheOwnerWithAThirdOfTheFreeHeightAbove) {
  // In the first row 800 - 400 = 400 pixels are free across and 600 - 300 = 300 down, so the
  // corner is 100 + 400 / 2 = 300 and 50 + 300 / 3 = 150.
  const PositionCase cases[] = {
      {"larger owner", {100, 50, 900, 650}, {0, 0, 400, 300}, {300, 150}},
      {"dialog's own position is ignored", {100, 50, 900, 650}, {700, 900, 1100, 1200}, {300, 150}},
      {"odd free space rounds down", {0, 0, 501, 302}, {0, 0, 400, 300}, {50, 0}},
      {"free height split in thirds", {10, 20, 410, 330}, {0, 0, 400, 300}, {10, 23}},
      {"owner off the screen's left edge", {-300, -40, 500, 560}, {0, 0, 200, 150}, {0, 110}},
      {"same size", {40, 60, 440, 360}, {0, 0, 400, 300}, {40, 60}},
      {"narrower owner keeps its left edge", {40, 60, 240, 960}, {0, 0, 400, 300}, {40, 260}},
      {"lower owner keeps its top edge", {40, 60, 840, 160}, {0, 0, 400, 300}, {240, 60}},
      {"smaller owner", {5, 7, 105, 57}, {0, 0, 400, 300}, {5, 7}},
      {"full-screen fallback", {0, 0, 1280, 1004}, {0, 0, 560, 400}, {360, 201}},
  };
  for (const auto& c : cases) {
    const ScreenPoint at = SaveDialogPosition(c.owner, c.dialog);
    EXPECT_EQ(at.x, c.expected.x) << c.what;
    EXPECT_EQ(at.y, c.expected.y) << c.what;
  }
}

}  // namespace
}  // namespace corvane
