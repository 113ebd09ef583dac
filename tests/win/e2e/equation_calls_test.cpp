// Equations that call each other, as a user types them: a derivative draws what its closed form
// draws, the trace reads the slope, and the Immediate window calls the equations as last plotted.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "console_window.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/preferences.h"

namespace corvane::e2e {
namespace {

constexpr int kReadout = 1;

class EquationCalls : public WithoutStoredPreferences {};

TEST_F(EquationCalls, ADerivativeDrawsItsClosedFormTheTraceReadsTheSlopeAndTheConsoleCallsThem) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(PlotFromStartView(app));
  ASSERT_TRUE(TypeEquations(app, {"sin(x)", "y1'(x)", "y2'(x)*2"}));
  const auto lines = app.traceOf([&] { app.pressKey(VK_RETURN); });
  EXPECT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(app.openMessageBoxes().size(), 0u) << "an equation was refused";
  CoreView closed(app.graphSize());
  closed.graph().equationTexts = {"sin(x)", "cos(x)", "-sin(x)*2"};
  EXPECT_TRUE(app.graphShows(closed.render()));

  app.menu(menu::kTrace);
  EXPECT_TRUE(app.waitForStatusText(kReadout, "y1:  x = 0   y = 0   dy/dx = 1")) << app.statusText(kReadout);
  ASSERT_TRUE(app.pressKey(VK_DOWN));
  EXPECT_TRUE(app.waitForStatusText(kReadout, "y2:  x = 0   y = 1   dy/dx = 0")) << app.statusText(kReadout);
  EXPECT_TRUE(SaveImage(app.frameImage(), ScreenshotPath("trace-slope.bmp")));
  app.menu(menu::kTrace);

  ConsoleWindow console(app);
  ASSERT_EQ(console.failure(), "");
  ASSERT_TRUE(app.pressKey('I', {VK_CONTROL}));
  ASSERT_TRUE(console.waitVisible(true));
  ASSERT_TRUE(console.place(60, 60, 480, 420));
  for (const char* line : {"y1(pi/2)", "y3'(0)", "y4(1)"}) {
    ASSERT_TRUE(console.typeInput(line));
    PressKey(VK_RETURN);
  }
  EXPECT_TRUE(console.shows({{"y4(1)", " Error"}, {"y3'(0)", "  -2.000000"}, {"y1(pi/2)", "  1.000000"}}));

  // Typed but not plotted, an equation is not yet the console's.
  ASSERT_TRUE(TypeEquations(app, {"x^2"}));
  ASSERT_TRUE(console.typeInput("y1(3)"));
  PressKey(VK_RETURN);
  EXPECT_TRUE(console.shows({{"y1(3)", "  0.141120"}, {"y4(1)", " Error"}, {"y3'(0)", "  -2.000000"},
                             {"y1(pi/2)", "  1.000000"}}));
}

}  // namespace
}  // namespace corvane::e2e
