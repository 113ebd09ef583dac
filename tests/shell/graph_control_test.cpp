// The graph control's mouse handling on a real "Graph" window of an application never started.
#include <gtest/gtest.h>

#include "app/win/application.h"
#include "app/win/window_procs.h"

namespace corvane {
namespace {

class GraphControlTest : public ::testing::Test {
 protected:
  // Window classes belong to the process, and registering a name twice fails, so this runs once
  // for the suite and not for each test.
  static void SetUpTestSuite() {
    ASSERT_TRUE(RegisterWindowClasses(GetModuleHandleA(nullptr), "GraphControlTestFrame",
                                      static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))));
  }

  void SetUp() override {
    app_.graph = CreateWindowExA(0, "Graph", "", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(app_.graph, nullptr);
    app_.canvas.attach(app_.graph);
    // The default range of -10 to 10 over 400 pixels makes one pixel 0.05 units, on which the
    // expected values below rest.
    app_.canvas.surface().resize(400, 400);
  }
  void TearDown() override {
    // A test that stops in the middle of a drag would otherwise leave the mouse captured.
    ReleaseCapture();
    DestroyWindow(app_.graph);
  }

  void send(UINT message, int x, int y) {
    // Each coordinate travels as a 16-bit word, so -10 becomes 0xFFF6 and has to be read back as
    // signed.
    SendMessageA(app_.graph, message, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  }

  Application app_;
};

TEST_F(GraphControlTest, DraggingRightAndDownMovesTheRangesByThatManyPixels) {
  send(WM_LBUTTONDOWN, 100, 100);
  EXPECT_EQ(GetCapture(), app_.graph);
  send(WM_MOUSEMOVE, 120, 120);
  send(WM_LBUTTONUP, 120, 120);
  // 20 pixels are 1 unit. The picture follows the mouse, so x falls by 1; screen rows count
  // downwards, so y rises by 1.
  EXPECT_DOUBLE_EQ(app_.graphState.xMin, -11);
  EXPECT_DOUBLE_EQ(app_.graphState.xMax, 9);
  EXPECT_DOUBLE_EQ(app_.graphState.yMin, -9);
  EXPECT_DOUBLE_EQ(app_.graphState.yMax, 11);
  EXPECT_FALSE(app_.graphState.dragging);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(GraphControlTest, PositionsLeftOfAndAboveTheControlAreNegative) {
  send(WM_LBUTTONDOWN, 10, 10);
  send(WM_MOUSEMOVE, -10, -10);  // captured, outside the control
  // From 10 to -10 is 20 pixels the other way; read as unsigned, -10 would be 65526.
  EXPECT_DOUBLE_EQ(app_.graphState.xMin, -9);
  EXPECT_DOUBLE_EQ(app_.graphState.yMin, -11);
  send(WM_LBUTTONUP, -10, -10);
}

TEST_F(GraphControlTest, MovesWithoutAPressDoNothing) {
  send(WM_MOUSEMOVE, 50, 50);
  send(WM_MOUSEMOVE, 90, 70);
  EXPECT_EQ(app_.graphState.xMin, -10);
  EXPECT_EQ(app_.graphState.yMax, 10);
}

TEST_F(GraphControlTest, LosingTheCaptureToAnotherWindowEndsTheDrag) {
  HWND other = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  send(WM_LBUTTONDOWN, 100, 100);
  // Windows tells the old owner with WM_CAPTURECHANGED before this call returns, so the flag can
  // be checked at once.
  SetCapture(other);
  EXPECT_FALSE(app_.graphState.dragging);
  send(WM_MOUSEMOVE, 140, 100);
  EXPECT_EQ(app_.graphState.xMin, -10) << "the view went on panning without the button";
  DestroyWindow(other);
}

}  // namespace
}  // namespace corvane
