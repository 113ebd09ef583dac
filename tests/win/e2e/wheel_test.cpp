// The mouse wheel over the graph zooms about the point under the pointer; Reset View brings the
// start view back.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

// The program and the expected Graph are both given this text, so their pictures show the same
// curve.
const char* const kCurve = "sin(x)*4";

// The deepest visible window of top-level at the screen point.
HWND ChildWindowFromPointOf(HWND topLevel, POINT screen) {
  HWND window = topLevel;
  for (;;) {
    // Each window has its own client coordinates, so the screen point is converted afresh at every
    // level. ChildWindowFromPointEx returns the window itself where no child lies at the point and
    // null where the point is outside it; both end the descent.
    POINT client = screen;
    ScreenToClient(window, &client);
    HWND child = ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE);
    if (!child || child == window) return window;
    window = child;
  }
}

class Wheel : public SharedRun {
 protected:
  // Returns a result rather than failing by itself, so that the failure is reported at the line of
  // the calling test and names the field.
  static testing::AssertionResult ShowsRanges(const Graph& expected) {
    const std::pair<int, double> fields[] = {{field::kXMin, expected.xMin}, {field::kXMax, expected.xMax},
                                             {field::kYMin, expected.yMin}, {field::kYMax, expected.yMax},
                                             {field::kTStart, expected.tStart}, {field::kTStop, expected.tStop}};
    // waitForText gives a field time to change before it counts as wrong. The t range is compared
    // along with x and y, which lets the reset tests use the same check.
    for (const auto& [id, value] : fields)
      if (!app().waitForText(id, FieldNumberText(value)))
        return testing::AssertionFailure() << "field " << id << " shows " << app().text(id)
                                           << ", not " << FieldNumberText(value);
    return testing::AssertionSuccess();
  }
};

struct Notch {
  const char* name;
  // As fractions they suit a graph of any size.
  double across, down;  // where the pointer is, as parts of the graph's width and height
  // In the units of WM_MOUSEWHEEL: 120 is one notch, positive when the wheel is turned forward,
  // away from the user.
  int delta;
};
// gtest finds this by the argument's type and prints the case's name; without it a failure would
// show the bytes of the struct.
void PrintTo(const Notch& notch, std::ostream* out) { *out << notch.name; }

// Wheel is already a fixture, so the parameter is added through the interface class and
// ShowsRanges stays within reach.
class WheelNotches : public Wheel, public testing::WithParamInterface<Notch> {};

TEST_P(WheelNotches, KeepThePointUnderThePointerAndZoomByTheFactor) {
  const Notch& notch = GetParam();
  ASSERT_TRUE(PlotFromStartView(app(), {kCurve}));
  const SIZE size = app().graphSize();
  // The cast drops the fraction, so 0.1 of 405 columns is column 40. The program and the expected
  // Graph then get the same whole pixel.
  const POINT at{static_cast<LONG>(size.cx * notch.across), static_cast<LONG>(size.cy * notch.down)};
  CoreView core(size);
  core.graph().equationTexts[0] = kCurve;
  // Taken before the zoom: these are the coordinates that must still lie at the same column and
  // row after it.
  const double x = core.graph().ColumnToX(at.x), y = core.graph().RowToY(at.y);

  // A failing ASSERT inside the lambda leaves only the lambda, so the checks below still run.
  const auto lines = app().traceOf([&] { ASSERT_TRUE(app().turnWheelOverGraph(at, notch.delta)); });

  EXPECT_EQ(Count(lines, "WheelZoom"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "Replot"), 1);
  core.graph().WheelZoom(at.x, at.y, notch.delta);
  EXPECT_EQ(core.graph().XToColumn(x), at.x);
  EXPECT_EQ(core.graph().YToRow(y), at.y);
  // One notch forward narrows the width from 20 to 13.33, one back widens it to 30.
  // EXPECT_DOUBLE_EQ allows for the rounding in bounds that are no longer symmetric about zero.
  const double factor = notch.delta > 0 ? 1 / 1.5 : 1.5;
  EXPECT_DOUBLE_EQ(core.graph().xMax - core.graph().xMin, 20 * factor);
  EXPECT_TRUE(ShowsRanges(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));
}

// None of the points is the centre of the graph, where a zoom that ignored the pointer would give
// the same ranges.
INSTANTIATE_TEST_SUITE_P(Wheel, WheelNotches,
                         testing::Values(Notch{"ForwardNearTheTopLeft", 0.1, 0.15, 120},
                                         Notch{"BackwardNearTheTopLeft", 0.1, 0.15, -120},
                                         Notch{"ForwardRightOfCentre", 0.8, 0.5, 120},
                                         Notch{"BackwardLowDown", 0.35, 0.9, -120}),
                         ByName());

TEST_F(Wheel, PartsOfANotchAddUpToOne) {
  ASSERT_TRUE(PlotFromStartView(app(), {kCurve}));
  const POINT at{30, 40};

  // Half a notch must change nothing yet, but has to be remembered: the second 60 brings the sum
  // to 120 and causes the single redraw.
  const auto first = app().traceOf([&] { ASSERT_TRUE(app().turnWheelOverGraph(at, 60)); });
  EXPECT_EQ(Count(first, "Replot"), 0) << testing::PrintToString(first);
  EXPECT_EQ(app().text(field::kXMin), "-10.000000");
  const auto second = app().traceOf([&] { ASSERT_TRUE(app().turnWheelOverGraph(at, 60)); });
  EXPECT_EQ(Count(second, "Replot"), 1) << testing::PrintToString(second);

  // The two halves must end in the same view as one whole notch at that point, not in two smaller
  // zooms.
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = kCurve;
  core.graph().WheelZoom(at.x, at.y, 120);
  EXPECT_TRUE(ShowsRanges(core.graph()));
}

// Windows 10 and Wine send the wheel to the window under the pointer, earlier systems to the
// focused window, whose default handling passes it up to the frame.
struct WheelTarget {
  const char* name;
  // The control the message is posted to; the pointer's place is over the graph in every case.
  int control;
};
void PrintTo(const WheelTarget& target, std::ostream* out) { *out << target.name; }

class WheelTargets : public Wheel, public testing::WithParamInterface<WheelTarget> {};

TEST_P(WheelTargets, ZoomWhereverTheSystemSendsTheWheel) {
  ASSERT_TRUE(PlotFromStartView(app(), {kCurve}));
  const POINT at{70, 90};
  // WM_MOUSEWHEEL carries screen coordinates, unlike most mouse messages, while the expected Graph
  // below needs the client point. Hence both are kept.
  POINT screen = at;
  ASSERT_TRUE(ClientToScreen(app().control(control::kGraph), &screen));

  const auto lines = app().traceOf([&] {
    // Posting straight to the control tests either route on whatever system the test runs. The
    // high word holds the distance, which the receiver has to read as a signed number to get -120
    // back; the low word says that no key or button is held.
    PostMessageA(app().control(GetParam().control), WM_MOUSEWHEEL, MAKEWPARAM(0, -120),
                 MAKELPARAM(screen.x, screen.y));
  });

  EXPECT_EQ(Count(lines, "WheelZoom"), 1) << testing::PrintToString(lines);
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = kCurve;
  core.graph().WheelZoom(at.x, at.y, -120);
  EXPECT_TRUE(ShowsRanges(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelTargets,
                         testing::Values(WheelTarget{"TheGraph", control::kGraph},
                                         WheelTarget{"TheFocusedField", field::kEquations[0]}),
                         ByName());

// A window over the graph takes the wheel there, whoever is sent it.
TEST_F(Wheel, OverAWindowCoveringTheGraphZoomsNothing) {
  ASSERT_TRUE(PlotFromStartView(app(), {kCurve}));
  const RECT graph = ClientOnScreen(app().control(control::kGraph));
  // The window is found while it is still hidden; the menu command below only makes it visible.
  HWND console = FindTopLevelWindow(app().processId(), "Immediate", "Corvane: Immediate");
  ASSERT_TRUE(console);
  app().menu(menu::kImmediate);
  // The command need not be done when menu() returns, so the test waits before it places the
  // window.
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(console) != FALSE; }));
  // The window's corner lies 20 pixels inside the graph's, so the point at 60, 60 is 40 pixels
  // inside the window.
  ASSERT_TRUE(SetWindowPos(console, HWND_TOP, graph.left + 20, graph.top + 20, 300, 200, 0));
  const POINT covered{graph.left + 60, graph.top + 60};
  // WindowFromPoint returns the deepest window, so it is compared with the deepest one of the
  // console. If something else lay on top there, the test would pass without testing the console
  // at all.
  ASSERT_EQ(WindowFromPoint(covered), ChildWindowFromPointOf(console, covered));

  const auto lines = app().traceOf([&] {
    PostMessageA(app().control(control::kGraph), WM_MOUSEWHEEL, MAKEWPARAM(0, 120),
                 MAKELPARAM(covered.x, covered.y));
    app().menu(menu::kPlot);  // marks the point by which the wheel has been handled
  });

  // Without the Plot line, a count of zero wheel zooms could just mean that the wheel message was
  // still waiting.
  ASSERT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "WheelZoom"), 0);
  EXPECT_EQ(app().text(field::kXMin), "-10.000000");
  // The same command hides the window again, so it does not cover the graph for the next test.
  app().menu(menu::kImmediate);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(console); }));
}

TEST_F(Wheel, OverTheFieldsZoomsNothing) {
  ASSERT_TRUE(PlotFromStartView(app(), {kCurve}));
  // One field gets the focus and the wheel is turned over another, so neither the focused window
  // nor the one under the pointer is the graph. The focus also makes Ctrl+T reach the program.
  ASSERT_TRUE(app().clickControl(field::kEquations[0]));
  const RECT field = ClientOnScreen(app().control(field::kEquations[2]));

  // Ctrl+T afterwards marks the point by which the wheel has been handled.
  const auto lines = app().traceOf([&] {
    TurnWheelAt({field.left + 5, field.top + 5}, 120);
    PressKey('T', {VK_CONTROL});
  });

  ASSERT_EQ(Count(lines, "Plot"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "WheelZoom"), 0);
  EXPECT_EQ(app().text(field::kXMin), "-10.000000");
}

struct ResetRoute {
  const char* name;
  std::function<void(const CorvaneApp&)> send;
};
void PrintTo(const ResetRoute& route, std::ostream* out) { *out << route.name; }

class ResetView : public Wheel, public testing::WithParamInterface<ResetRoute> {};

TEST_P(ResetView, BringsBackMinusTenToTenAndReplots) {
  ASSERT_TRUE(PlotFromStartView(app(), {kCurve}));
  const auto moved = app().traceOf([&] {
    app().turnWheelOverGraph({20, 20}, 240);
    app().dragInGraph({50, 50}, {80, 20});
  });
  // The wheel turn of 240, two notches at once, redraws once; the drag redraws twice, for its move
  // and its release. The count proves that the view did leave the start before the reset is tried.
  ASSERT_EQ(Count(moved, "Replot"), 3) << testing::PrintToString(moved);

  const auto lines = app().traceOf([&] { GetParam().send(app()); });

  EXPECT_EQ(Count(lines, "ResetView"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "Replot"), 1);
  // A new CoreView with only its equation set is the start view, so no ranges need to be given.
  // The equation itself must outlive the reset.
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = kCurve;
  EXPECT_TRUE(ShowsRanges(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, ResetView,
    testing::Values(ResetRoute{"ByMenu", [](const CorvaneApp& a) { a.menu(menu::kResetView); }},
                    ResetRoute{"ByAcceleratorCommand",
                               [](const CorvaneApp& a) { a.accelerator(menu::kResetView); }},
                    ResetRoute{"ByCtrlR", [](const CorvaneApp& a) { a.pressKey('R', {VK_CONTROL}); }}),
    ByName());

// In the curve modes the t range goes back too.
TEST_F(Wheel, ResetViewInThePolarModeResetsTheTRangeToo) {
  // The mode is chosen first so that the equation is plotted as a polar one from the beginning.
  ASSERT_TRUE(ChooseMode(app(), menu::kPolar));
  ASSERT_TRUE(PlotFromStartView(app(), {"t/4"}));
  ASSERT_TRUE(app().setText(field::kTStart, "1"));
  ASSERT_TRUE(app().setText(field::kTStop, "30"));
  const auto moved = app().traceOf([&] {
    // Plot makes the program take over the t values just typed into the fields.
    app().menu(menu::kPlot);
    app().turnWheelOverGraph({100, 100}, -120);
  });
  // One redraw is for Plot and one for the wheel.
  ASSERT_EQ(Count(moved, "Replot"), 2) << testing::PrintToString(moved);
  // The typed "1" has been rewritten in the fields' own format, which shows that the program read
  // it and that the wheel left it alone.
  ASSERT_EQ(app().text(field::kTStart), "1.000000");

  const auto lines = app().traceOf([&] { ASSERT_TRUE(app().pressKey('R', {VK_CONTROL})); });

  EXPECT_EQ(Count(lines, "Replot"), 1) << testing::PrintToString(lines);
  CoreView core(app().graphSize());
  // The mode is the only option to set; the t range expected after the reset is the one Graph
  // starts with.
  core.graph().options.graphMode = GraphMode::Polar;
  core.graph().equationTexts[0] = "t/4";
  EXPECT_TRUE(ShowsRanges(core.graph()));
  EXPECT_TRUE(app().graphShows(core.render()));
  // The program outlives this test, so the mode is put back for those that follow.
  ASSERT_TRUE(ChooseMode(app(), menu::kRectangular));
}

}  // namespace
}  // namespace corvane::e2e
