// On the common screens, each at its DPI (1024 by 768 at 96, 1366 by 768 at 120, 1920 by 1080 at
// 144, 2560 by 1440 at 192, each less a 40-pixel taskbar): the whole panel shows uncut in the
// frame at its first size and at its smallest, where the graph keeps at least 200 by 150 pixels,
// and the Immediate and Key Points windows open inside the work area, beside the frame where it
// has the room. tests/win/screen_fit.sh runs these cases once for each screen, on a display of
// that size, and tells them the DPI in CORVANE_SCREEN_DPI; without it they have nothing to check.
#include <windows.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "e2e/laid_out.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

int ScreenDpi() {
  const char* dpi = std::getenv("CORVANE_SCREEN_DPI");
  return dpi ? std::atoi(dpi) : 0;
}

std::string ScreenName(int dpi) {
  return std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "-" +
         std::to_string(dpi);
}

void KeepScreenshotOf(HWND window, const std::string& name) {
  RECT area{};
  GetWindowRect(window, &area);
  const std::string path = ScreenshotPath(name);
  EXPECT_TRUE(SaveImage(CaptureScreen(area), path)) << path;
}

void ExpectInside(const RECT& inner, const RECT& outer, const std::string& what) {
  EXPECT_TRUE(inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
              inner.bottom <= outer.bottom)
      << what << " at " << Describe(inner) << " leaves " << Describe(outer);
}

void ExpectWholePanel(const CorvaneApp& app, const RECT& work, int dpi, const std::string& when) {
  RECT frame{};
  GetWindowRect(app.frame(), &frame);
  ExpectInside(frame, work, when + ": the frame");
  ExpectLaidOut(app.frame(), when + ": frame", dpi);
  ExpectLaidOut(app.panel(), when + ": panel", dpi);
  KeepScreenshotOf(app.frame(), "screens/" + ScreenName(dpi) + "-" + when + ".bmp");
}

TEST(ScreenFit, ThePanelShowsWholeAndTheToolWindowsOpenBesideTheFrame) {
  const int dpi = ScreenDpi();
  if (dpi == 0) GTEST_SKIP() << "run by tests/win/screen_fit.sh on a display of each screen's size";
  const DisplayDpi display(dpi);
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(Height(work), GetSystemMetrics(SM_CYSCREEN) - 40) << "the taskbar is not taken off the work area";
  ASSERT_TRUE(PlotFromStartView(app, {"sin(x)", "x/4"}));
  ExpectWholePanel(app, work, dpi, "first-size");

  for (const auto& tool : {std::pair{menu::kKeyPoints, std::pair{"KeyPoints", "Key Points"}},
                           std::pair{menu::kImmediate, std::pair{"Immediate", "Corvane: Immediate"}}}) {
    HWND window = ShowToolWindow(app, tool.first, tool.second.first, tool.second.second);
    ASSERT_TRUE(window) << tool.second.second;
    ExpectBesideTheFrame(window, app.frame(), tool.second.second);
    KeepScreenshotOf(window, "screens/" + ScreenName(dpi) + "-" + tool.second.first + ".bmp");
    app.menu(tool.first);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
  }

  // Shrunk as far as it goes: still the whole panel, and a graph of 200 by 150 pixels at least.
  ASSERT_TRUE(SetWindowPos(app.frame(), nullptr, work.left, work.top, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE));
  ASSERT_TRUE(WaitUntil([&] { return app.graphSize().cx >= 200; }));
  EXPECT_GE(app.graphSize().cx, 200);
  EXPECT_GE(app.graphSize().cy, 150);
  ExpectWholePanel(app, work, dpi, "smallest");
}

}  // namespace
}  // namespace corvane::e2e
