// Thousands of random but valid user actions from a fixed seed: the program must handle every one,
// keep answering, show no box but a plot's own warnings, still draw correctly afterwards, and end
// normally with its preferences stored.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "e2e/hostile_run.h"
#include "e2e/hostile_stored.h"
#include "e2e/stored_preferences.h"
#include "graph/plot_check.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

constexpr std::uint32_t kSeed = 20240817;
constexpr int kActions = 3000;
// Only a ceiling, far above the 30 to 80 ms an action takes: a run that reaches it fails, since
// one that stopped early would have tested less than its seed promises.
constexpr unsigned long long kCeilingMsPerAction = 400;

// Starts of the program after garbage was left in the values it keeps between runs.
constexpr int kGarbageRestarts = 3;

constexpr const char* kPreferencesKey = "Software\\Ostrelin\\Corvane\\1.x";
// Where the frame stands before the run ends: its stored placement must be this.
constexpr RECT kFinalFrame{0, 0, 900, 800};  // above the frame's smallest size at 96 DPI
constexpr int kSettleMs = 300;  // no trace line for this long: the program has caught up

// $name as a number when it is set (to explore other seeds or shorter runs), else fallback.
std::uint32_t NumberFromEnvironment(const char* name, std::uint32_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

std::optional<std::int32_t> StoredNumber(const std::string& name) {
  std::int32_t number = 0;
  DWORD size = sizeof number;
  if (RegGetValueA(HKEY_CURRENT_USER, kPreferencesKey, name.c_str(), RRF_RT_ANY, nullptr, &number,
                   &size) != ERROR_SUCCESS ||
      size != sizeof number)
    return std::nullopt;
  return number;
}

bool Minimised(HWND window) { return IsIconic(window) != FALSE; }
bool Normal(HWND window) { return !IsIconic(window) && !IsZoomed(window); }

bool PlacedAt(HWND window, const RECT& place) {
  RECT now{};
  return GetWindowRect(window, &now) && EqualRect(&now, &place);
}

// A frame that was maximised before it was minimised comes back maximised first.
bool RestoreToNormal(const CorvaneApp& app) {
  for (int attempt = 0; attempt < 2 && !Normal(app.frame()); ++attempt) {
    const bool wasMinimised = Minimised(app.frame());
    ShowWindowAsync(app.frame(), SW_RESTORE);
    WaitUntil([&] { return Minimised(app.frame()) != wasMinimised || Normal(app.frame()); }, 5000);
  }
  return Normal(app.frame());
}

bool ConsoleBecomes(const CorvaneApp& app, HWND console, bool visible) {
  if ((IsWindowVisible(console) != FALSE) != visible) app.menu(menu::kImmediate);
  return WaitUntil([&] { return (IsWindowVisible(console) != FALSE) == visible; }, 5000);
}

// A checked menu item of the run's (the trace, the grid) unchecked by its command, and whatever
// the command writes (the grid's replot) written before the next step counts its lines.
bool Unchecked(CorvaneApp& app, int command) {
  if (app.menuChecked(command)) app.menu(command);
  const bool unchecked = WaitUntil([&] { return !app.menuChecked(command); }, 5000);
  app.trace().waitUntilQuiet(300, 5000);
  return unchecked;
}

// A stray right button press without its release leaves a zoom box drawn at a point; Esc cancels
// it (and otherwise ends the trace, which the next step ends anyway).
void CancelAZoomBoxLeftDrawn(CorvaneApp& app) {
  HWND graph = app.control(control::kGraph);
  PostMessageA(graph, WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessageA(graph, WM_KEYUP, VK_ESCAPE, 0xC0000001);
  app.trace().waitUntilQuiet(kSettleMs, kWaitMs);
}

// After the run the program must still do its job: the start view with sin(x), pixel for pixel.
void ExpectAnOrdinaryPlotStillDraws(CorvaneApp& app, const HostileRun& run) {
  CancelAZoomBoxLeftDrawn(app);
  ASSERT_TRUE(ConsoleBecomes(app, run.console().window, false)) << "the console does not hide";
  ASSERT_TRUE(Unchecked(app, menu::kTrace)) << "the trace does not end";
  ASSERT_TRUE(Unchecked(app, menu::kGrid)) << "the grid does not go";
  ASSERT_TRUE(Unchecked(app, menu::kKeyPoints)) << "the Key Points window does not hide";
  EXPECT_FALSE(IsWindowVisible(run.keyPoints()));
  ASSERT_TRUE(Unchecked(app, menu::kVariables)) << "the Variables window does not hide";
  EXPECT_FALSE(IsWindowVisible(run.variables()));
  ASSERT_TRUE(Unchecked(app, menu::kTableOfValues)) << "the Table of Values does not hide";
  EXPECT_FALSE(IsWindowVisible(run.table()));
  app.menu(menu::kClearIntegral);
  ASSERT_TRUE(RestoreToNormal(app)) << "the frame does not restore";
  // The restore may still move the frame a little later, after its state already reads normal:
  // the final place is set once the program has caught up, and the mode switch below then counts
  // its own redraw only.
  app.trace().waitUntilQuiet(kSettleMs, kWaitMs);
  ASSERT_TRUE(SetWindowPos(app.frame(), nullptr, kFinalFrame.left, kFinalFrame.top,
                           Width(kFinalFrame), Height(kFinalFrame), SWP_NOZORDER));
  app.trace().waitUntilQuiet(kSettleMs, kWaitMs);
  ASSERT_TRUE(PlacedAt(app.frame(), kFinalFrame)) << "the frame moved after it was placed";
  ASSERT_TRUE(ChooseMode(app, menu::kRectangular));
  // The first curve shown again if the run left it hidden: its chip is hollow then.
  const Image chip = app.controlImage(chip::kFirst);
  if (chip.width > 0 && chip.at(chip.width / 2, chip.height / 2) == SwapRedBlue(GetSysColor(COLOR_BTNFACE))) {
    ASSERT_EQ(Count(app.traceOf([&] { app.accelerator(accelerator::kCurve1); }), "Replot"), 1);
  }
  ASSERT_TRUE(PlotFromStartView(app, {"sin(x)"}));
  CoreView core(app.graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  run.drawing().applyTo(core.graph().options);
  EXPECT_TRUE(app.graphShows(core.render()));
}

// Ends the program from a minimised frame with the console shown, the hardest state to save.
void ExpectANormalExitWithThePreferencesStored(CorvaneApp& app, const HostileRun& run) {
  ShowWindowAsync(app.frame(), SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return Minimised(app.frame()); }, 5000))
      << "the frame does not minimise";
  ASSERT_TRUE(ConsoleBecomes(app, run.console().window, true)) << "the console does not show";

  PostMessageA(app.frame(), WM_CLOSE, 0, 0);
  const std::optional<DWORD> exitCode = app.waitForExit();
  ASSERT_TRUE(exitCode.has_value()) << "the program did not end within 10 s of closing its frame";
  EXPECT_EQ(*exitCode, 0u);
  EXPECT_TRUE(app.trace().waitForLine("SavePrefs", 0, 5000));
  const auto lines = app.trace().lines();
  EXPECT_EQ(Count(lines, "SavePrefs"), 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "SavePrefs");

  EXPECT_EQ(StoredNumber("Graph_Mode"), 0);
  EXPECT_EQ(StoredNumber("Show_Imm"), 1);
  EXPECT_EQ(StoredNumber("Show_Axes"), 1);
  EXPECT_EQ(StoredNumber("Show_Grid"), 0);
  EXPECT_EQ(StoredNumber("Line_Width"), run.drawing().lineWidth);
  EXPECT_EQ(StoredNumber("Smooth_Curves"), run.drawing().smoothCurves ? 1 : 0);
  EXPECT_EQ(StoredNumber("Break_At_Jumps"), run.drawing().breakAtJumps ? 1 : 0);
  EXPECT_EQ(StoredNumber("Minor_Grid"), run.drawing().minorGrid ? 1 : 0);
  for (int n = 1; n <= 8; ++n) {
    std::string name = "Graph_Color_";
    name += std::to_string(n);
    EXPECT_TRUE(StoredNumber(name)) << name;
  }
  for (const char* name : {"Back_Color", "Axis_Color", "Imm_Window_Dim_x", "Imm_Window_Dim_y",
                           "Imm_Window_Dim_dx", "Imm_Window_Dim_dy"})
    EXPECT_TRUE(StoredNumber(name)) << name;
  EXPECT_EQ(StoredNumber("Main_Window_Dim_x"), kFinalFrame.left);
  EXPECT_EQ(StoredNumber("Main_Window_Dim_y"), kFinalFrame.top);
  EXPECT_EQ(StoredNumber("Main_Window_Dim_dx"), Width(kFinalFrame));
  EXPECT_EQ(StoredNumber("Main_Window_Dim_dy"), Height(kFinalFrame));
}

testing::AssertionResult ShowsRanges(const CorvaneApp& app, const Graph& expected) {
  const std::pair<int, double> fields[] = {{field::kXMin, expected.xMin},     {field::kXMax, expected.xMax},
                                           {field::kYMin, expected.yMin},     {field::kYMax, expected.yMax},
                                           {field::kTStart, expected.tStart}, {field::kTStop, expected.tStop}};
  for (const auto& [id, value] : fields)
    if (!app.waitForText(id, FieldNumberText(value)))
      return testing::AssertionFailure() << "field " << id << " shows " << app.text(id) << ", not "
                                         << FieldNumberText(value);
  return testing::AssertionSuccess();
}

// Each start after garbage was left in the kept view takes what it can by the core's rules, shows
// no box, plots what it restored, zooms by the factor it restored, and ends normally.
void ExpectStartsDespiteStoredGarbage(std::uint32_t seed, const HostileRun::DrawingChoice& drawing) {
  Random random(seed);
  for (int restart = 0; restart < kGarbageRestarts; ++restart) {
    SCOPED_TRACE("start " + std::to_string(restart + 1) + " after garbage");
    bool planted = false;
    std::string changes;
    for (const std::string& change : PlantStoredGarbage(random, planted)) changes += "\n  " + change;
    ASSERT_TRUE(planted) << "the registry refused" << changes;
    // The console, shown at the last exit, would cover the graph.
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
      ASSERT_TRUE(PlantPreference(root, "Show_Imm", e2e::StoredNumber(std::int32_t{0})));
    const KeptView view = ExpectedKeptView();
    ExpectedConsole console;

    CorvaneApp app(StoredPreferences::Kept);
    ASSERT_EQ(app.failure(), "") << changes;
    EXPECT_TRUE(app.openMessageBoxes().empty()) << "a box at start-up" << changes;
    CoreView core(app.graphSize());
    Graph& expected = core.graph();
    expected.SetRange(view.xMin, view.xMax, view.yMin, view.yMax, false);
    expected.SetStep(view.tStart, view.tStop, false);
    expected.zoomFactor = view.zoomFactor;
    expected.hiddenCurves = ExpectedHiddenCurves();
    expected.sharedVariables = &console.variables;
    expected.equationTexts = PlottableEquations(GraphMode::Rectangular, view.equations, &console.variables);
    drawing.applyTo(expected.options);  // kept from the run
    EXPECT_TRUE(ShowsRanges(app, expected)) << changes;
    EXPECT_TRUE(app.graphShows(core.render())) << changes;
    app.traceOf([&] { app.menu(menu::kZoomIn); });
    expected.ZoomIn();
    EXPECT_TRUE(ShowsRanges(app, expected)) << "zoomed by the factor restored" << changes;

    PostMessageA(app.frame(), WM_CLOSE, 0, 0);
    const std::optional<DWORD> exitCode = app.waitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end" << changes;
    EXPECT_EQ(*exitCode, 0u);
    std::cout << "hostile input: start " << restart + 1 << " after garbage in the kept view:" << changes
              << std::endl;
  }
}

TEST(HostileInput, RandomActionsFromAFixedSeedLeaveTheProgramAnsweringAndItEndsNormally) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  const std::uint32_t seed = NumberFromEnvironment("CORVANE_HOSTILE_SEED", kSeed);
  const int actions = static_cast<int>(NumberFromEnvironment("CORVANE_HOSTILE_ACTIONS", kActions));
  const unsigned long long ceilingMs = kCeilingMsPerAction * actions;
  std::cout << "hostile input: seed " << seed << ", " << actions << " actions, at most "
            << ceilingMs / 1000 << " s" << std::endl;
  HostileRun run(app, seed);
  ASSERT_EQ(run.setupFailure(), "");

  const unsigned long long begin = NowMs();
  for (int done = 0; done < actions; ++done) {
    ASSERT_LT(NowMs() - begin, ceilingMs) << "the run reached its ceiling of " << ceilingMs / 1000
                                          << " s after " << done << " of " << actions
                                          << " actions; the slowest so far:\n" << run.summary();
    ASSERT_TRUE(run.step(done)) << run.failure() << "\nseed " << seed << ", failed at action "
                                << done << " (again with CORVANE_HOSTILE_SEED=" << seed
                                << " CORVANE_HOSTILE_ACTIONS=" << done + 1
                                << "); the last actions:\n"
                                << run.recentActions();
  }
  std::cout << "hostile input: " << actions << " actions in " << (NowMs() - begin) << " ms\n"
            << run.summary() << std::endl;

  ExpectAnOrdinaryPlotStillDraws(app, run);
  if (HasFatalFailure()) return;
  ExpectANormalExitWithThePreferencesStored(app, run);
  if (HasFatalFailure()) return;
  ExpectStartsDespiteStoredGarbage(seed, run.drawing());
}

}  // namespace
}  // namespace corvane::e2e
