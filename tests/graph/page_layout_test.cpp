// The printed page's layout: margins the printer can print, the picture as wide as the page allows
// keeping its proportions, or as high where the page is short, the title above it.
#include "graph/page_layout.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// US Letter at 300 dots per inch with a quarter and a half inch the printer cannot reach.
constexpr PageGeometry kLetterPortrait{2550, 3300, 75, 150, 2400, 3000, 300};
constexpr PageGeometry kLetterLandscape{3300, 2550, 150, 75, 3000, 2400, 300};

TEST(PageLayout, PortraitPageTakesThePictureAsWideAsTheMargins) {
  const PageLayout layout = LayOutPage(kLetterPortrait, 436, 486);
  // 0.6 inch from the paper's left edge: 180 dots, 105 into the printable part; as far from the right.
  const double width = 2550 - 2 * 180;
  EXPECT_DOUBLE_EQ(layout.pictureScale, width / 436);
  EXPECT_DOUBLE_EQ(layout.pictureLeft, 105);
  EXPECT_DOUBLE_EQ(layout.titleX, 105 + width / 2);
  EXPECT_DOUBLE_EQ(layout.titleSize, 300.0 * 16 / 72);
  // The title from the top margin, the picture below its baseline.
  EXPECT_GT(layout.titleBaseline, 180 - 150);
  EXPECT_GT(layout.pictureTop, layout.titleBaseline);
  EXPECT_LE(layout.pictureTop + 486 * layout.pictureScale, 3300 - 180 - 150);
}

TEST(PageLayout, LandscapePageFitsThePictureToItsHeightAndCentresIt) {
  const PageLayout layout = LayOutPage(kLetterLandscape, 436, 486);
  const double bottom = 2550 - 180 - 75;
  EXPECT_DOUBLE_EQ(layout.pictureTop + 486 * layout.pictureScale, bottom);
  EXPECT_LT(436 * layout.pictureScale, 3300 - 2 * 180);
  const double centre = layout.pictureLeft + 436 * layout.pictureScale / 2;
  EXPECT_DOUBLE_EQ(centre, layout.titleX);
  EXPECT_DOUBLE_EQ(layout.titleX, (180 - 150) + (3300 - 2 * 180) / 2.0);
}

TEST(PageLayout, APrinterThatReachesLessThanTheMarginKeepsItsOwnLimits) {
  // Three quarters of an inch of paper the printer cannot reach at 600 dots per inch: its limits
  // lie beyond the margin, so the picture fills the printable width from its corner.
  const PageGeometry page{5100, 6600, 450, 450, 4200, 5700, 600};
  const PageLayout layout = LayOutPage(page, 400, 100);
  EXPECT_DOUBLE_EQ(layout.pictureLeft, 0);
  EXPECT_DOUBLE_EQ(layout.pictureScale, 4200.0 / 400);
  EXPECT_GT(layout.titleBaseline, 0);
}

TEST(PageLayout, NothingFitsOnAPageSmallerThanItsMargins) {
  const PageGeometry tiny{100, 100, 0, 0, 100, 100, 300};
  EXPECT_EQ(LayOutPage(tiny, 400, 400).pictureScale, 0);
  EXPECT_EQ(LayOutPage(kLetterPortrait, 0, 400).pictureScale, 0);
}

}  // namespace
}  // namespace corvane
