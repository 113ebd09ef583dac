// The Immediate window itself: shown and hidden by Ctrl+I, the menu and the close box, laid
// out by its size, and living beside the main window, whose equations share its variables.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_run.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/paths.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

// GoogleTest builds a new fixture object for each case, so each one has its own CorvaneApp and
// ConsoleWindow, and the toggling below counts from a console that is still hidden.
class Console : public ConsoleRun {};

TEST_F(Console, CtrlITwiceShowsAndHidesItAndTheMenuCheckFollows) {
  EXPECT_FALSE(console_->visible()) << "created hidden";
  EXPECT_FALSE(app_.menuChecked(menu::kImmediate));

  // The returned trace is compared as a whole list, so a command that ran twice, or a second one
  // beside it, fails the check too. An ASSERT inside the lambda leaves only the lambda; the test
  // itself goes on to the comparison.
  const auto shown = app_.traceOf([&] { ASSERT_TRUE(app_.pressKey('I', {VK_CONTROL})); });
  EXPECT_EQ(shown, std::vector<std::string>{"ToggleImmediate"});
  ASSERT_TRUE(console_->waitVisible(true));
  EXPECT_TRUE(MenuCheckBecomes(true));
  EXPECT_EQ(GetWindow(console_->window(), GW_OWNER), nullptr) << "not owned by the frame";
  // Polled, because a window can be visible a moment before it becomes the foreground window.
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == console_->window(); }))
      << "shown activated";

  const auto hidden = app_.traceOf([&] { ASSERT_TRUE(app_.pressKey('I', {VK_CONTROL})); });
  EXPECT_EQ(hidden, std::vector<std::string>{"ToggleImmediate"});
  ASSERT_TRUE(console_->waitVisible(false));
  EXPECT_TRUE(MenuCheckBecomes(false));
}

TEST_F(Console, TheMenuItemAndTheAcceleratorCommandToggleAlike) {
  app_.menu(menu::kImmediate);
  ASSERT_TRUE(console_->waitVisible(true));
  EXPECT_TRUE(MenuCheckBecomes(true));
  app_.accelerator(accelerator::kImmediate);
  ASSERT_TRUE(console_->waitVisible(false));
  EXPECT_TRUE(MenuCheckBecomes(false));
}

TEST_F(Console, TheCloseBoxHidesItAndTheHistoryAndVariablesSurvive) {
  ShowLarge();
  ASSERT_TRUE(console_->enterWithButton("a=2"));

  // A posted message returns before the console has handled it, so the hiding has to be waited
  // for.
  PostMessageA(console_->window(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(console_->waitVisible(false));
  EXPECT_TRUE(MenuCheckBecomes(false));
  // console_ looked its handles up once in SetUp; a window destroyed and made anew would leave all
  // of them stale for the steps below.
  EXPECT_TRUE(IsWindow(console_->window())) << "hidden, not destroyed";

  app_.menu(menu::kImmediate);
  ASSERT_TRUE(console_->waitVisible(true));
  EXPECT_TRUE(MenuCheckBecomes(true));
  EXPECT_TRUE(console_->shows({{"a=2", "  2.000000"}}));

  // This is the message a click on the close box leads to; default handling turns it into
  // WM_CLOSE, so both ways in are covered.
  PostMessageA(console_->window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(console_->waitVisible(false));
  EXPECT_TRUE(MenuCheckBecomes(false));

  ASSERT_TRUE(app_.pressKey('I', {VK_CONTROL}));
  ASSERT_TRUE(console_->waitVisible(true));
  // The answer 6 needs a to be 2 still after two hidings, which shows that the variable survived;
  // the older entry below it shows the same for the history.
  ASSERT_TRUE(console_->enterWithKey("a*3"));
  EXPECT_TRUE(console_->shows({{"a*3", "  6.000000"}, {"a=2", "  2.000000"}}));
}

TEST_F(Console, LayoutPlacesTheControlsByTheClientSize) {
  ShowLarge();
  RECT button{};
  GetWindowRect(console_->enterButton(), &button);
  // The button and the row are measured once, before any resizing. Comparing with these fixed
  // sizes for each window size also shows that resizing moves the controls but does not stretch
  // the button or the row height.
  const int bw = Width(button);
  const int bh = Height(button);
  const int h = console_->rowHeight();
  // The first size is the one ShowLarge has set already; then the window shrinks both ways and
  // grows wide again.
  for (SIZE outer : {SIZE{480, 420}, SIZE{300, 200}, SIZE{640, 251}}) {
    ASSERT_TRUE(console_->place(60, 60, outer.cx, outer.cy));
    RECT client{};
    GetClientRect(console_->window(), &client);
    const int cw = Width(client);
    const int ch = Height(client);
    // RECT has no comparison operator, so both sides go through Describe, and a mismatch prints in
    // that form.
    const auto in = [&](HWND control) { return Describe(RectIn(control, console_->window())); };
    const auto rect = [](int left, int top, int width, int height) {
      return Describe(RECT{left, top, left + width, top + height});
    };
    SCOPED_TRACE(testing::Message() << "client " << cw << "x" << ch);
    EXPECT_EQ(in(console_->dialog()), rect(0, 0, cw, ch));
    // With a row height of 20 and a client height of 380 the history is 350 high and the input
    // runs from 355 to 375, which leaves 5 pixels above and below it.
    EXPECT_EQ(in(console_->history()), rect(0, 0, cw, ch - h - 10));
    EXPECT_EQ(in(console_->input()), rect(0, ch - 5 - h, cw - bw - 10, h));
    // The button is centred in the strip of h + 10 pixels: 24 high with a row of 20, it starts (30
    // - 24) / 2 = 3 pixels below the history. It keeps 5 pixels to the input and 5 to the right
    // edge.
    EXPECT_EQ(in(console_->enterButton()),
              rect(cw - 5 - bw, (ch - h - 10) + (h + 10 - bh) / 2, bw, bh));
  }
}

TEST_F(Console, AcceleratorsActWhileTheConsoleIsActive) {
  ASSERT_TRUE(PlotFromStartView(app_));
  ASSERT_TRUE(EnterEquations(app_, {"sin(x)"}));
  ShowLarge();

  const auto plotted = app_.traceOf([&] { ASSERT_TRUE(console_->pressCtrlWhileInFront('T')); });
  // Counted instead of compared as a list, so other traced lines may stand beside the one Plot.
  EXPECT_EQ(Count(plotted, "Plot"), 1) << testing::PrintToString(plotted);

  const auto hidden = app_.traceOf([&] { ASSERT_TRUE(console_->pressCtrlWhileInFront('I')); });
  EXPECT_EQ(hidden, std::vector<std::string>{"ToggleImmediate"});
  EXPECT_TRUE(console_->waitVisible(false));
  EXPECT_TRUE(MenuCheckBecomes(false));
  // With the console out of the way the graph shows what the plot drew.
  CoreView core(app_.graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  EXPECT_TRUE(app_.graphShows(core.render()));
}

// The console's variables are the equations' too; the plot's own x is not the console's.
TEST_F(Console, ItsVariablesAreKnownToPlottedEquations) {
  ShowLarge();
  ASSERT_TRUE(console_->enterWithKey("a=2"));
  ASSERT_TRUE(console_->pressCtrlWhileInFront('I'));  // out of the graph's way
  ASSERT_TRUE(console_->waitVisible(false));
  ASSERT_TRUE(PlotFromStartView(app_, {"a*x"}));
  CoreView core(app_.graphSize());
  // The expected graph is drawn from the plain number, so it matches a*x only if the equation took
  // a as 2.
  core.graph().equationTexts[0] = "2*x";
  EXPECT_TRUE(app_.graphShows(core.render()));
  app_.menu(menu::kImmediate);
  ASSERT_TRUE(console_->waitVisible(true));
  ASSERT_TRUE(console_->enterWithButton("a*x"));  // nor does the plotters' x exist here
  EXPECT_TRUE(console_->shows({{"a*x", " Error"}, {"a=2", "  2.000000"}}));
}

TEST_F(Console, ScreenshotWithAFewLines) {
  ShowLarge();
  ASSERT_TRUE(console_->place(60, 60, 420, 400));  // room for every line of the picture
  for (const char* line : {"r=3", "pi()*r^2", "sqrt(2)", "1/0", "q+1", "r=r+1", "r"})
    ASSERT_TRUE(console_->enterWithButton(line));
  // Typed but not entered, so that the picture also shows text in the input line.
  ASSERT_TRUE(console_->typeInput("sin(pi()/6)"));
  ParkCursor();
  // The client area: without a window manager nobody draws the frame around it.
  const std::string path = ScreenshotPath("immediate-window.bmp");
  EXPECT_TRUE(SaveImage(CaptureScreen(ClientOnScreen(console_->window())), path)) << path;
}

}  // namespace
}  // namespace corvane::e2e
