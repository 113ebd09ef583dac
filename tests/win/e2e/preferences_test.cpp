// Preferences across runs: the defaults of a first run, changes that survive a restart, which
// registry root wins, how stored window placements are brought back on screen, and stored values
// of other types and of an unknown mode.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_window.h"
#include "graph/graph_options.h"
#include "graph/pixel.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/paths.h"
#include "harness/preferences.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "options_dialog.h"
#include "probes/placement_watch.h"
#include "stored_preferences.h"

namespace corvane::e2e {
namespace {

constexpr const char* kMainPlacement = "Main_Window_Dim";
constexpr const char* kImmediatePlacement = "Imm_Window_Dim";
const HKEY kRoots[] = {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER};

// Starts from an all-zero rectangle, so a call that fails on a closed window yields zeros, not
// stray values. The tests read it while the window still exists.
RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Turns a corner and a size into edges: Rect(40, 50, 500, 400) has right 540 and bottom 450.
RECT Rect(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Whether the graph shows the start view drawn with the stored mode, background and axes flag.
bool ShowsStoredView(const CorvaneApp& app, GraphMode mode, Pixel background, bool showAxes) {
  CoreView core(app.graphSize());
  core.graph().options.graphMode = mode;
  core.graph().options.backColor = background;
  core.graph().options.showAxes = showAxes;
  return app.graphShows(core.render());
}

class Preferences : public WithoutStoredPreferences {
 protected:
  // Returns void because gtest's ASSERT macros return from the function they stand in; a failure
  // here therefore leaves this helper, not the test that called it.
  static void Plant(HKEY root, const std::string& name, std::int32_t number) {
    ASSERT_TRUE(PlantPreference(root, name, StoredNumber(number))) << name;
  }
  static void PlantPlacement(const std::string& baseName, const RECT& rect) {
    for (const NamedNumber& value : PlacementValues(baseName, rect)) Plant(HKEY_CURRENT_USER, value.name, value.number);
  }
  // File > Exit, then the program's last trace line.
  static void Exit(const CorvaneApp& app) {
    // The order matters: the trace's last line is final only once the process has ended, and
    // back() needs a list that is not empty.
    app.menu(menu::kExit);
    ASSERT_TRUE(app.waitForExit().has_value()) << "the program did not end";
    ASSERT_FALSE(app.trace().lines().empty());
    EXPECT_EQ(app.trace().lines().back(), "SavePrefs");
  }
};

// The two rectangles outlive the program's block: they are measured while the windows exist and
// compared with the registry after the exit has written it.
TEST_F(Preferences, AFirstRunTakesEveryDefaultAndStoresItUnderBothRoots) {
  RECT frameAtExit{};
  RECT consoleAtExit{};
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    EXPECT_TRUE(PreferencesKeyExists(HKEY_CURRENT_USER)) << "the first read creates the key";
    const auto lines = app.trace().lines();
    const auto start = std::find(lines.begin(), lines.end(), "Start");
    ASSERT_NE(start, lines.end());
    EXPECT_NE(std::find(start, lines.end(), "LoadPrefs"), lines.end());

    EXPECT_EQ(app.text(label::kEquations[0]), "y1=f(x)");
    EXPECT_TRUE(app.menuChecked(menu::kRectangular));
    CoreView core(app.graphSize());
    EXPECT_TRUE(app.graphShows(core.render())) << "white background, black axes";
    ConsoleWindow console(app);
    ASSERT_EQ(console.failure(), "");
    EXPECT_FALSE(console.visible());

    frameAtExit = WindowRect(app.frame());
    consoleAtExit = WindowRect(console.window());
    Exit(app);
  }
  for (HKEY root : kRoots) {
    for (const NamedNumber& value : DefaultPreferenceTable()) EXPECT_TRUE(HoldsNumber(root, value.name, value.number));
    for (const NamedNumber& value : PlacementValues(kMainPlacement, frameAtExit))
      EXPECT_TRUE(HoldsNumber(root, value.name, value.number));
    for (const NamedNumber& value : PlacementValues(kImmediatePlacement, consoleAtExit))
      EXPECT_TRUE(HoldsNumber(root, value.name, value.number));
  }
}

// Each setting is changed through the user interface, checked in the registry after the exit and
// checked again in a second run, so a failure tells whether the writing or the reading went wrong.
TEST_F(Preferences, ModeColourAxesConsoleAndPlacementsSurviveARestart) {
  const Pixel background = MakePixel(18, 52, 86);
  // The frame spans x from 40 to 760 and the console starts at 790, so 30 pixels keep them apart;
  // a console over the graph could spoil the picture read from it.
  const RECT frameRect = Rect(40, 30, 720, 800);  // taller than the frame's smallest
  const RECT consoleRect = Rect(790, 200, 420, 300);  // beside the frame, clear of the graph
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(ChooseMode(app, menu::kPolar));

    app.button(options::kPanelButton);
    OptionsDialog dialog(app);
    ASSERT_TRUE(dialog.found());
    ASSERT_TRUE(dialog.pickColor(options::kBackSwatch, 18, 52, 86));
    EXPECT_TRUE(dialog.swatchShows(options::kBackSwatch, background));
    ASSERT_TRUE(dialog.click(options::kShowAxes));
    // The click is seen in the dialog's own state before OK, so that OK cannot take the old flag.
    ASSERT_TRUE(WaitUntil([&] { return !dialog.shown().showAxes; }));
    ASSERT_TRUE(dialog.ok());

    ConsoleWindow console(app);
    ASSERT_EQ(console.failure(), "");
    app.menu(menu::kImmediate);
    ASSERT_TRUE(console.waitVisible(true));
    // The size must be one the frame can take: the same rectangle is expected in the registry and
    // after the restart, and a smaller one would be enlarged by the system.
    ASSERT_TRUE(SetWindowPos(app.frame(), nullptr, frameRect.left, frameRect.top, Width(frameRect),
                             Height(frameRect), SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(console.place(consoleRect.left, consoleRect.top, Width(consoleRect), Height(consoleRect)));
    Exit(app);
  }
  for (HKEY root : kRoots) {
    EXPECT_TRUE(HoldsNumber(root, "Graph_Mode", GraphModeNumber(GraphMode::Polar)));
    EXPECT_TRUE(HoldsNumber(root, "Back_Color", static_cast<std::int32_t>(background)));
    EXPECT_TRUE(HoldsNumber(root, "Show_Axes", 0));
    EXPECT_NE(ReadStoredNumber(root, "Show_Imm").value_or(0), 0) << "four bytes, nonzero";
    EXPECT_TRUE(HoldsNumber(root, "Graph_Color_1", 0x00FF0000)) << "unchanged colours stay";
    for (const NamedNumber& value : PlacementValues(kMainPlacement, frameRect))
      EXPECT_TRUE(HoldsNumber(root, value.name, value.number));
    for (const NamedNumber& value : PlacementValues(kImmediatePlacement, consoleRect))
      EXPECT_TRUE(HoldsNumber(root, value.name, value.number));
  }

  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_EQ(app.text(label::kEquations[0]), "r=f(t)");
  EXPECT_TRUE(app.menuChecked(menu::kPolar));
  EXPECT_TRUE(ShowsStoredView(app, GraphMode::Polar, background, false));
  ConsoleWindow console(app);
  ASSERT_EQ(console.failure(), "");
  EXPECT_TRUE(console.waitVisible(true)) << "shown at the end of start-up";
  EXPECT_TRUE(SameRect(WindowRect(app.frame()), frameRect)) << Describe(WindowRect(app.frame()));
  EXPECT_TRUE(SameRect(WindowRect(console.window()), consoleRect)) << Describe(WindowRect(console.window()));
}

// The machine root is preferred value by value, not as a whole: Graph_Mode and Back_Color come
// from it, while Show_Axes, which it lacks, comes from the user root. After the exit the winning
// values have replaced the user root's own, so Polar there has become Parametric.
TEST_F(Preferences, AValueUnderTheMachineRootWinsOverTheUserRoot) {
  const Pixel machineBackground = MakePixel(200, 220, 240);
  Plant(HKEY_LOCAL_MACHINE, "Graph_Mode", GraphModeNumber(GraphMode::Parametric));
  Plant(HKEY_LOCAL_MACHINE, "Back_Color", static_cast<std::int32_t>(machineBackground));
  Plant(HKEY_CURRENT_USER, "Graph_Mode", GraphModeNumber(GraphMode::Polar));
  Plant(HKEY_CURRENT_USER, "Back_Color", static_cast<std::int32_t>(MakePixel(10, 20, 30)));
  Plant(HKEY_CURRENT_USER, "Show_Axes", 0);  // only the user root has it: it is used
  {
    CorvaneApp app(StoredPreferences::Kept);
    ASSERT_EQ(app.failure(), "");
    EXPECT_EQ(app.text(label::kEquations[0]), "x1=f(t)");
    EXPECT_EQ(app.text(label::kEquations[1]), "y1=f(t)");
    EXPECT_TRUE(app.menuChecked(menu::kParametric));
    EXPECT_TRUE(ShowsStoredView(app, GraphMode::Parametric, machineBackground, false));
    Exit(app);
  }
  for (HKEY root : kRoots) {
    EXPECT_TRUE(HoldsNumber(root, "Graph_Mode", GraphModeNumber(GraphMode::Parametric))) << "written back to both roots";
    EXPECT_TRUE(HoldsNumber(root, "Back_Color", static_cast<std::int32_t>(machineBackground)));
  }
}

TEST_F(Preferences, FourBytesOrFewerOfAnyTypeAreReadAsTheirBytes) {
  const Pixel background = MakePixel(0x12, 0x34, 0x56);
  // The lowest byte comes first: 56 34 12 00 is 0x00123456, the same number as MakePixel(0x12,
  // 0x34, 0x56).
  ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, "Back_Color", {REG_BINARY, {0x56, 0x34, 0x12, 0x00}}));
  ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, "Graph_Mode", {REG_DWORD, {0x02, 0x00, 0x00, 0x00}}));
  // Two bytes of zero: the number 0, so the axes are hidden.
  ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, "Show_Axes", {REG_BINARY, {0x00, 0x00}}));
  // Five bytes are no number: the default stays.
  ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, "Axis_Color", {REG_BINARY, {0xFF, 0xFF, 0xFF, 0x00, 0x00}}));

  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.menuChecked(menu::kPolar));
  EXPECT_TRUE(ShowsStoredView(app, GraphMode::Polar, background, false));

  // The panel is opened as well because, with the axes hidden, the graph cannot show which axis
  // colour was taken.
  app.button(options::kPanelButton);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  EXPECT_TRUE(dialog.swatchShows(options::kBackSwatch, background));
  EXPECT_TRUE(dialog.swatchShows(options::kAxisSwatch, MakePixel(0, 0, 0))) << "the longer value was ignored";
  EXPECT_TRUE(dialog.cancel());
}

// A stored mode the program never writes is read as rectangular, so the labels, the menu mark,
// the t fields and the drawing all agree.
TEST_F(Preferences, AStoredModeOutsideTheThreeIsReadAsRectangular) {
  for (const std::int32_t stored : {3, -1}) {
    SCOPED_TRACE(stored);
    std::string error;
    // The pass before ended with Exit, which writes both roots; a mode left under the machine root
    // would win over the one planted next.
    ASSERT_TRUE(ClearStoredPreferences(error)) << error;
    Plant(HKEY_CURRENT_USER, "Graph_Mode", stored);
    CorvaneApp app(StoredPreferences::Kept);
    ASSERT_EQ(app.failure(), "");
    EXPECT_EQ(app.text(label::kEquations[0]), "y1=f(x)");
    EXPECT_TRUE(app.menuChecked(menu::kRectangular));
    EXPECT_FALSE(app.menuChecked(menu::kPolar));
    EXPECT_FALSE(app.enabled(field::kTStart));
    // Plotting a formula in x brings the evaluator into the check, not only the labels and the
    // menu.
    ASSERT_TRUE(PlotFromStartView(app, {"x"}));
    CoreView core(app.graphSize());
    core.graph().equationTexts[0] = "x";
    EXPECT_TRUE(app.graphShows(core.render()));
    Exit(app);
    // Exit replaces the unknown number, so the next run reads a mode it knows.
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Graph_Mode", GraphModeNumber(GraphMode::Rectangular)));
  }
}

// A stored placement of both windows, what the program must ask the system for, and where the
// window must end up.
struct PlacementCase {
  const char* name;
  // A function of the work area, since the cases at the right and bottom edges depend on a screen
  // size known only at run time.
  std::function<RECT(const RECT& workArea)> stored;
  // What the program passes to the system, before any minimum size is applied: 20 by 20 can be
  // requested though the window then comes out larger.
  std::function<RECT(const RECT& workArea)> requested;
};

// Takes its parameter through WithParamInterface because Preferences already is a test fixture;
// TestWithParam would bring in a second testing::Test base.
class PlacementRestore : public Preferences, public testing::WithParamInterface<PlacementCase> {};

// The system keeps overlapped windows at least their minimum tracking size, whatever is asked:
// its own, or the larger one the window answers (the frame keeps its panel's left column).
RECT AsTheSystemSizesIt(const RECT& requested, const SIZE& smallest) {
  // Only the size grows, the corner stays. Were the smallest size 120 by 40, a request for 20 by
  // 20 at 40, 50 would give 120 by 40 at 40, 50.
  return Rect(requested.left, requested.top, std::max<int>(Width(requested), smallest.cx),
              std::max<int>(Height(requested), smallest.cy));
}

TEST_P(PlacementRestore, MovesEachWindowOnceToTheClampedRectangle) {
  RECT workArea{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0));
  const RECT stored = GetParam().stored(workArea);
  const RECT requested = GetParam().requested(workArea);
  PlantPlacement(kMainPlacement, stored);
  PlantPlacement(kImmediatePlacement, stored);

  // The watch has to be in place before the program starts, since the moves it is to record happen
  // during start-up.
  PlacementWatch watch(BesideTestProgram(kPlacementProbeDll));
  ASSERT_TRUE(watch.installed()) << watch.error();
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  ConsoleWindow console(app);
  ASSERT_EQ(console.failure(), "");

  const std::pair<const char*, HWND> windows[] = {{"Corvane", app.frame()}, {"Immediate", console.window()}};
  for (const auto& [windowClass, window] : windows) {
    SCOPED_TRACE(windowClass);
    const std::vector<WINDOWPOS> moves = watch.movesOf(app.processId(), windowClass);
    // Collects the moves for the failure message, since a wrong count alone would not show which
    // call was the extra one.
    std::string asked;
    for (const WINDOWPOS& move : moves)
      asked += Describe(Rect(move.x, move.y, move.cx, move.cy)) + " flags " + std::to_string(move.flags) + "; ";
    ASSERT_EQ(moves.size(), 1u) << "one move and size at start-up: " << asked;
    EXPECT_TRUE(SameRect(Rect(moves[0].x, moves[0].y, moves[0].cx, moves[0].cy), requested))
        << "asked for " << Describe(Rect(moves[0].x, moves[0].y, moves[0].cx, moves[0].cy)) << ", expected "
        << Describe(requested);
    // An exact match: a further flag such as SWP_NOMOVE or SWP_NOSIZE would leave part of the
    // placement unapplied.
    EXPECT_EQ(moves[0].flags, static_cast<UINT>(SWP_NOZORDER));
    // The request and the result are checked apart: the system may enlarge the window, so its
    // final rectangle alone could not show that the program asked for 20 by 20 and not for 5 by 0.
    EXPECT_TRUE(SameRect(WindowRect(window), AsTheSystemSizesIt(requested, SmallestTrackSize(window))))
        << Describe(WindowRect(window));
  }
}

// The edge cases sit on both sides of the limit. With a work area ending at x = 1920, a left edge
// of 1900 is kept and 1901 becomes 0; the top follows the same rule against the bottom edge. Sizes
// below 20, zero and negative ones included, become 20. Left and top are judged apart, so a bad
// left edge keeps the top at 50.
INSTANTIATE_TEST_SUITE_P(
    Preferences, PlacementRestore,
    testing::Values(
        PlacementCase{"AStoredPlacementOnScreenIsKept", [](const RECT&) { return Rect(40, 50, 500, 400); },
                      [](const RECT&) { return Rect(40, 50, 500, 400); }},
        PlacementCase{"ALeftEdgeOfMinusEightComesBackAsZero", [](const RECT&) { return Rect(-8, 50, 500, 400); },
                      [](const RECT&) { return Rect(0, 50, 500, 400); }},
        PlacementCase{"ATopEdgeAboveTheScreenComesBackAsZero", [](const RECT&) { return Rect(40, -300, 500, 400); },
                      [](const RECT&) { return Rect(40, 0, 500, 400); }},
        PlacementCase{"ALeftEdgeTwentyInsideTheRightEdgeStays",
                      [](const RECT& area) { return Rect(area.right - 20, 50, 500, 400); },
                      [](const RECT& area) { return Rect(area.right - 20, 50, 500, 400); }},
        PlacementCase{"ALeftEdgeNineteenInsideTheRightEdgeBecomesZero",
                      [](const RECT& area) { return Rect(area.right - 19, 50, 500, 400); },
                      [](const RECT&) { return Rect(0, 50, 500, 400); }},
        PlacementCase{"ATopEdgeTwentyAboveTheBottomEdgeStays",
                      [](const RECT& area) { return Rect(40, area.bottom - 20, 500, 400); },
                      [](const RECT& area) { return Rect(40, area.bottom - 20, 500, 400); }},
        PlacementCase{"ATopEdgeNineteenAboveTheBottomEdgeBecomesZero",
                      [](const RECT& area) { return Rect(40, area.bottom - 19, 500, 400); },
                      [](const RECT&) { return Rect(40, 0, 500, 400); }},
        PlacementCase{"SizesOfFiveByZeroComeBackAsTwentyByTwenty", [](const RECT&) { return Rect(40, 50, 5, 0); },
                      [](const RECT&) { return Rect(40, 50, 20, 20); }},
        PlacementCase{"ASizeOfExactlyTwentyStays", [](const RECT&) { return Rect(40, 50, 20, 20); },
                      [](const RECT&) { return Rect(40, 50, 20, 20); }},
        PlacementCase{"NegativeSizesComeBackAsTwenty", [](const RECT&) { return Rect(40, 50, -100, -1); },
                      [](const RECT&) { return Rect(40, 50, 20, 20); }}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::e2e
