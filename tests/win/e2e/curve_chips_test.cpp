// The colour key: a chip per curve beside its field, a click or Ctrl+digit hiding and showing the
// curve (its pixels gone, the trace skipping it), the mask kept between runs, one chip per pair in
// the parametric mode, and the chips following the Options dialog's colours at once.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/options_dialog.h"
#include "graph/pixel.h"
#include "graph/trace_cursor.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/paths.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "stored_preferences.h"

namespace corvane::e2e {
namespace {

constexpr int kReadout = 1;
const std::vector<std::string> kCurves{"sin(x)*5", "x/2", "3"};

int ChipId(int slot) { return chip::kFirst + slot; }

// The chip as the screen shows it: its middle, and a pixel just inside its frame.
struct ChipLook {
  Pixel middle;
  Pixel rim;
};

class CurveChips : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(app_->failure(), ""); }

  testing::AssertionResult GraphShows(std::uint32_t hidden, GraphMode mode = GraphMode::Rectangular,
                                      const std::vector<std::string>& curves = kCurves) const {
    CoreView core(app_->graphSize());
    core.graph().options.graphMode = mode;
    core.graph().hiddenCurves = hidden;
    for (std::size_t slot = 0; slot < curves.size(); ++slot) core.graph().equationTexts[slot] = curves[slot];
    return app_->graphShows(core.render());
  }

  ChipLook Look(int slot) const {
    const Image image = app_->controlImage(ChipId(slot));
    return {image.at(image.width / 2, image.height / 2), image.at(1, image.height / 2)};
  }

  // Filled with the colour when shown, a ring of it around the panel's face when hidden.
  bool ChipShows(int slot, Pixel color, bool hidden) const {
    const Pixel face = SwapRedBlue(GetSysColor(COLOR_BTNFACE));
    return WaitUntil([&] {
      const ChipLook look = Look(slot);
      return look.rim == color && look.middle == (hidden ? face : color);
    });
  }

  bool ClickChip(int slot) const {
    if (!BringToFront(app_->frame())) return false;
    const RECT chip = RectIn(app_->control(ChipId(slot)), nullptr);
    ClickAt({(chip.left + chip.right) / 2, (chip.top + chip.bottom) / 2});
    return true;
  }

  std::unique_ptr<CorvaneApp> app_ = std::make_unique<CorvaneApp>();
};

TEST_F(CurveChips, AClickOrCtrlDigitHidesTheCurveAndTheTraceSkipsIt) {
  ASSERT_TRUE(PlotFromStartView(*app_, kCurves));
  const Pixel red = MakePixel(255, 0, 0), green = MakePixel(0, 255, 0);
  EXPECT_TRUE(ChipShows(0, red, false));
  EXPECT_TRUE(ChipShows(7, MakePixel(255, 127, 0), false)) << "every slot has its chip";

  const auto clicked = app_->traceOf([&] { ASSERT_TRUE(ClickChip(0)); });
  EXPECT_EQ(clicked, (std::vector<std::string>{"ToggleCurve", "Replot"}));
  EXPECT_TRUE(GraphShows(1u << 0));
  EXPECT_TRUE(ChipShows(0, red, true));

  // The trace starts on the first curve shown and steps past the hidden one.
  app_->menu(menu::kTrace);
  EXPECT_TRUE(WaitUntil([&] { return app_->statusText(kReadout).rfind("y2:", 0) == 0; })) << app_->statusText(kReadout);
  ASSERT_TRUE(app_->pressKey(VK_DOWN));
  EXPECT_TRUE(WaitUntil([&] { return app_->statusText(kReadout).rfind("y3:", 0) == 0; }));
  ASSERT_TRUE(app_->pressKey(VK_DOWN));
  EXPECT_TRUE(WaitUntil([&] { return app_->statusText(kReadout).rfind("y2:", 0) == 0; })) << "y1 is skipped";

  // Ctrl+2 hides the traced curve: the trace moves on to the next one shown.
  ASSERT_TRUE(app_->pressKey('2', {VK_CONTROL}));
  EXPECT_TRUE(ChipShows(1, green, true));
  EXPECT_TRUE(WaitUntil([&] { return app_->statusText(kReadout).rfind("y3:", 0) == 0; }));
  ASSERT_TRUE(app_->pressKey('1', {VK_CONTROL}));
  EXPECT_TRUE(ChipShows(0, red, false));
  app_->menu(menu::kTrace);
  EXPECT_TRUE(app_->waitForStatusText(kReadout, ""));
  EXPECT_TRUE(GraphShows(1u << 1));
  ParkCursor();
  const std::string path = ScreenshotPath("colour-key.bmp");
  EXPECT_TRUE(SaveImage(app_->frameImage(), path)) << path;
  // A slot without a text hides and shows all the same, for when it gets one.
  ASSERT_TRUE(app_->pressKey('8', {VK_CONTROL}));
  EXPECT_TRUE(ChipShows(7, MakePixel(255, 127, 0), true));

  // Kept between runs as one number, bit i for slot i.
  app_.reset();
  EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Hidden_Curves", (1 << 1) | (1 << 7)));
  app_ = std::make_unique<CorvaneApp>(StoredPreferences::Kept);
  ASSERT_EQ(app_->failure(), "");
  ASSERT_TRUE(PlotFromStartView(*app_, kCurves));
  EXPECT_TRUE(ChipShows(1, green, true));
  EXPECT_TRUE(ChipShows(0, red, false));
  EXPECT_TRUE(GraphShows((1u << 1) | (1u << 7)));
}

TEST_F(CurveChips, TheParametricModeHasOneChipPerPairOnItsXRow) {
  ASSERT_TRUE(ChooseMode(*app_, menu::kParametric));
  const std::vector<std::string> pairs{"5*cos(t)", "5*sin(t)", "2*cos(t)", "2*sin(t)"};
  ASSERT_TRUE(PlotFromStartView(*app_, pairs));
  for (int slot = 0; slot < 8; ++slot)
    EXPECT_EQ(IsWindowVisible(app_->control(ChipId(slot))) != FALSE, slot % 2 == 0) << "slot " << slot;
  EXPECT_TRUE(ChipShows(2, MakePixel(0, 255, 0), false)) << "pair 2 in graph 2's colour";
  ASSERT_TRUE(app_->pressKey('2', {VK_CONTROL}));
  EXPECT_TRUE(ChipShows(2, MakePixel(0, 255, 0), true));
  EXPECT_TRUE(GraphShows(1u << 2, GraphMode::Parametric, pairs));
  const auto nothing = app_->settledTraceOf([&] { ASSERT_TRUE(app_->pressKey('5', {VK_CONTROL})); });
  EXPECT_TRUE(nothing.empty()) << "no fifth pair";
}

TEST_F(CurveChips, ChipsTakeAColourFromTheOptionsDialogAtOnce) {
  app_->button(options::kPanelButton);
  OptionsDialog dialog(*app_);
  ASSERT_TRUE(dialog.found());
  ASSERT_TRUE(dialog.pickColor(options::kGraphSwatches[2], 10, 120, 200));
  ASSERT_TRUE(dialog.ok());
  EXPECT_TRUE(ChipShows(2, MakePixel(10, 120, 200), false));
}

}  // namespace
}  // namespace corvane::e2e
