#include "graph/page_layout.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kTitleAscent = 0.9;  // of the title's size, above its baseline
constexpr double kTitleGap = 0.8;     // of the title's size, between its baseline and the picture

}  // namespace

PageLayout LayOutPage(const PageGeometry& page, double pictureWidth, double pictureHeight) {
  PageLayout layout;
  const double margin = kPageMarginInches * page.dotsPerInch;
  // The area inside both the margin and the printable rectangle, from that rectangle's corner.
  const double left = std::max(0.0, margin - page.printableLeft);
  const double top = std::max(0.0, margin - page.printableTop);
  const double right = std::min(page.printableWidth, page.paperWidth - margin - page.printableLeft);
  const double bottom = std::min(page.printableHeight, page.paperHeight - margin - page.printableTop);
  const double width = right - left;

  layout.titleSize = kTitlePoints / kPointsPerInch * page.dotsPerInch;
  layout.titleX = left + width / 2;
  layout.titleBaseline = top + kTitleAscent * layout.titleSize;
  layout.pictureTop = layout.titleBaseline + kTitleGap * layout.titleSize;
  const double height = bottom - layout.pictureTop;
  if (!(width > 0 && height > 0 && pictureWidth > 0 && pictureHeight > 0)) return layout;

  layout.pictureScale = std::min(width / pictureWidth, height / pictureHeight);
  layout.pictureLeft = left + (width - pictureWidth * layout.pictureScale) / 2;
  return layout;
}

}  // namespace corvane
