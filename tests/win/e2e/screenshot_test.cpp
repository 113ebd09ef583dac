// The main window as a person sees it, kept as a picture, and the scale bars checked against the
// core's tick walk.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/pixel.h"
#include "graph/ticks.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/paths.h"
#include "harness/shared_run.h"
#include "harness/steps.h"

namespace corvane::e2e {
namespace {

const std::vector<std::string> kThreeCurves{"sin(x)*5", "x^2/4-5", "3*cos(x/2)-2"};

class Screenshot : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    ASSERT_TRUE(PlotFromStartView(app(), kThreeCurves));
    // The core view takes the live graph's size, so its tick pixels can be compared one to one
    // with the window's.
    core_.emplace(app().graphSize());
    for (std::size_t slot = 0; slot < kThreeCurves.size(); ++slot)
      core_->graph().equationTexts[slot] = kThreeCurves[slot];
    // A failed assertion here keeps the test body from running, so the bars are read only once the
    // window shows the core's picture.
    ASSERT_TRUE(app().graphShows(core_->render()));
  }

  // The columns (or rows) along the bar's edge next to the graph that are not the bar's face.
  static std::set<int> MarkedAlongEdge(const Image& bar, bool horizontal) {
    // GetSysColor returns blue above red; the swap brings the face colour into the order of the
    // image's pixels.
    const Pixel face = SwapRedBlue(GetSysColor(COLOR_BTNFACE));
    std::set<int> marked;
    const int length = horizontal ? bar.width : bar.height;
    for (int i = 0; i < length; ++i)
      if ((horizontal ? bar.at(i, 0) : bar.at(0, i)) != face) marked.insert(i);
    return marked;
  }

  static bool HasInk(const Image& bar, RECT area) {
    const Pixel face = SwapRedBlue(GetSysColor(COLOR_BTNFACE));
    // The area is clipped to the image, and its right and bottom are exclusive: a tick at pixel 10
    // gives left -20 and right 40, so on a wide enough bar columns 0 to 39 are searched.
    for (int y = std::max(0L, area.top); y < std::min<long>(bar.height, area.bottom); ++y)
      for (int x = std::max(0L, area.left); x < std::min<long>(bar.width, area.right); ++x)
        if (bar.at(x, y) != face) return true;
    return false;
  }

  std::optional<CoreView> core_;
};

TEST_F(Screenshot, MainWindowWithThreeCurves) {
  const std::string path = ScreenshotPath("main-window.bmp");
  EXPECT_TRUE(SaveImage(app().frameImage(), path)) << path;
}

TEST_F(Screenshot, HorizontalBarTicksAndLabelsTheCoresTicks) {
  const Image bar = app().controlImage(control::kHorzScale);
  const std::vector<ScaleTick> ticks = HorzScaleTicks(core_->graph());
  ASSERT_FALSE(ticks.empty());
  std::set<int> expected;
  for (const ScaleTick& tick : ticks) {
    expected.insert(tick.pixel);
    // Starting at row 3 keeps a mark confined to rows 0 to 2 from counting as the label.
    EXPECT_TRUE(HasInk(bar, {tick.pixel - 30, 3, tick.pixel + 30, 60})) << tick.label;
  }
  // Comparing whole sets fails on a missing tick as well as on a mark where the core has none.
  EXPECT_EQ(MarkedAlongEdge(bar, true), expected);
}

TEST_F(Screenshot, VerticalBarTicksAndLabelsTheCoresTicks) {
  const Image bar = app().controlImage(control::kVertScale);
  const std::vector<ScaleTick> ticks = VertScaleTicks(core_->graph());
  ASSERT_FALSE(ticks.empty());
  std::set<int> expected;
  for (const ScaleTick& tick : ticks) {
    expected.insert(tick.pixel);
    // The same search turned on its side: columns 7 to 66, from 30 rows above the tick to 29
    // below.
    EXPECT_TRUE(HasInk(bar, {7, tick.pixel - 30, 67, tick.pixel + 30})) << tick.label;
  }
  EXPECT_EQ(MarkedAlongEdge(bar, false), expected);
}

}  // namespace
}  // namespace corvane::e2e
