// The grid: switched from the Graph menu, part of the canvas (so of the exported file), and kept
// between runs as "Show_Grid".
#include <string>

#include <gtest/gtest.h>

#include "e2e/bitmap_reading.h"
#include "e2e/file_dialog_steps.h"
#include "e2e/scratch_folder.h"
#include "e2e/stored_preferences.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/steps.h"

namespace corvane::e2e {
namespace {

// StartViewPicture copies entries 0 and 1 into the first two equation slots, so the list needs at
// least two entries and their order counts.
const std::vector<std::string> kCurves{"sin(x)*5", "x/2"};

// Draws the expected graph in the test's own CoreView instead of reading the program's window. The
// size must be the program's graph size, or the pictures cannot match.
Image StartViewPicture(SIZE size, bool grid) {
  CoreView core(size);
  core.graph().equationTexts[0] = kCurves[0];
  core.graph().equationTexts[1] = kCurves[1];
  core.graph().options.showGrid = grid;
  return core.render();
}

// True only when the command wrote exactly one "Replot" trace line: a toggle that redraws twice
// fails just like one that does not redraw.
bool ToggleGrid(CorvaneApp& app) {
  return Count(app.traceOf([&] { app.menu(menu::kGrid); }), "Replot") == 1;
}

TEST(Grid, OnShowsAndExportsTheLinesOffRemovesThemAndTheChoiceIsStored) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.created());
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(PlotFromStartView(app, kCurves));
    EXPECT_FALSE(app.menuChecked(menu::kGrid));

    ASSERT_TRUE(ToggleGrid(app));
    EXPECT_TRUE(app.menuChecked(menu::kGrid));
    const Image withGrid = StartViewPicture(app.graphSize(), true);
    EXPECT_TRUE(app.graphShows(withGrid));
    ASSERT_TRUE(ExportGraphAs(app, folder / "grid.bmp"));
    const auto bytes = ReadFileBytes(folder / "grid.bmp");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(SameImage(PixelsOf24BitBitmap(*bytes), withGrid));

    ASSERT_TRUE(ToggleGrid(app));
    EXPECT_FALSE(app.menuChecked(menu::kGrid));
    EXPECT_TRUE(app.graphShows(StartViewPicture(app.graphSize(), false)));

    // The third switch goes off, on, off, on, so the program exits with the grid shown and 1 is
    // the value to find afterwards.
    ASSERT_TRUE(ToggleGrid(app));
    PostMessageA(app.frame(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(app.waitForExit());
  }
  EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Show_Grid", 1));
  CorvaneApp again(StoredPreferences::Kept);
  ASSERT_EQ(again.failure(), "");
  EXPECT_TRUE(again.menuChecked(menu::kGrid));
  ASSERT_TRUE(PlotFromStartView(again, kCurves));
  EXPECT_TRUE(again.graphShows(StartViewPicture(again.graphSize(), true)));
}

}  // namespace
}  // namespace corvane::e2e
