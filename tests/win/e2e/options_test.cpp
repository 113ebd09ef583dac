// The Options dialog: OK with and without changes, "Defaults" followed by Cancel or OK, and the
// colour picker that a swatch opens.
#include <windows.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/graph_options.h"
#include "graph/pixel.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/preferences.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "options_dialog.h"
#include "stored_preferences.h"

namespace corvane::e2e {
namespace {

// Options that differ from the defaults in every item.
struct Planted {
  // GraphModeNumber() turns this into the number that is stored and that the dialog's reading
  // uses.
  GraphMode mode = GraphMode::Parametric;
  // These eight and the two below are all different, and none reads the same with red and blue
  // exchanged, so a mixed-up slot or channel makes a comparison fail.
  std::array<Pixel, 8> graphColors{MakePixel(16, 32, 48),  MakePixel(64, 80, 96),   MakePixel(112, 128, 144),
                                   MakePixel(160, 176, 192), MakePixel(208, 224, 240), MakePixel(1, 2, 3),
                                   MakePixel(250, 240, 230), MakePixel(90, 45, 15)};
  Pixel backColor = MakePixel(240, 224, 208);
  Pixel axisColor = MakePixel(51, 102, 153);
  bool showAxes = false;
  int lineWidth = 3;
  bool smoothCurves = true, breakAtJumps = true, minorGrid = true;
};

// The values are matched to ShownOptions by position, so a new or moved field there needs the same
// change here and in DefaultsAsShown().
ShownOptions AsShown(const Planted& planted) {
  return {GraphModeNumber(planted.mode), planted.graphColors, planted.backColor, planted.axisColor, planted.showAxes,
          planted.lineWidth, planted.smoothCurves, planted.breakAtJumps, planted.minorGrid};
}

// The table of defaults as the dialog must show it.
ShownOptions DefaultsAsShown() {
  // Literal values, independent of the program's own table, so a changed default there makes the
  // tests fail. Colours are 0x00RRGGBB: the eighth, 0x00FF7F00, is red 255, green 127, blue 0, as
  // the picker test expects.
  return {0,
          {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFF00, 0x00007FFF, 0x00FF7F00},
          0x00FFFFFF,
          0x00000000,
          true,
          1,
          false,
          false,
          false};
}

// Tests that need other options than the defaults call PlantOptions() first and then start the
// program with StoredPreferences::Kept. Expected pictures come from a CoreView given the same
// options, and ExitAndExpectStored() ends the program, so it comes last in its use of the app.
class Options : public WithoutStoredPreferences {
 protected:
  static void PlantOptions(const Planted& planted) {
    // ASSERT_TRUE returns from this lambda alone: after a failure the remaining values are still
    // planted, and the message names the one that failed.
    auto plant = [](const std::string& name, std::int32_t number) {
      ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, name, StoredNumber(number))) << name;
    };
    plant("Graph_Mode", GraphModeNumber(planted.mode));
    // The stored names count from 1 and the array from 0: Graph_Color_1 holds graphColors[0],
    // Graph_Color_8 holds graphColors[7].
    for (int n = 0; n < 8; ++n) plant("Graph_Color_" + std::to_string(n + 1), static_cast<std::int32_t>(planted.graphColors[n]));
    plant("Back_Color", static_cast<std::int32_t>(planted.backColor));
    plant("Axis_Color", static_cast<std::int32_t>(planted.axisColor));
    plant("Show_Axes", planted.showAxes ? 1 : 0);
    plant("Line_Width", planted.lineWidth);
    plant("Smooth_Curves", planted.smoothCurves ? 1 : 0);
    plant("Break_At_Jumps", planted.breakAtJumps ? 1 : 0);
    plant("Minor_Grid", planted.minorGrid ? 1 : 0);
  }

  // Builds the reference for a picture comparison. It takes the size of the app's own graph, since
  // pictures of different sizes could not match, and copies the options one by one; the caller
  // adds the equations before rendering.
  static CoreView CoreWith(const CorvaneApp& app, const ShownOptions& options) {
    CoreView core(app.graphSize());
    core.graph().options.graphMode = GraphModeFromNumber(options.checkedMode);
    core.graph().options.graphColors = options.graphColors;
    core.graph().options.backColor = options.backColor;
    core.graph().options.axisColor = options.axisColor;
    core.graph().options.showAxes = options.showAxes;
    core.graph().options.lineWidth = options.lineWidth;
    core.graph().options.smoothCurves = options.smoothCurves;
    core.graph().options.breakAtJumps = options.breakAtJumps;
    core.graph().options.minorGrid = options.minorGrid;
    return core;
  }

  // Opens the dialog with the panel's button; the command writes only its own trace line.
  static void OpenWithButton(const CorvaneApp& app) {
    // The whole list is compared, so an extra line, such as a redraw on opening, fails as well.
    EXPECT_EQ(app.traceOf([&] { app.button(options::kPanelButton); }), std::vector<std::string>{"Options"});
  }

  static void ExitAndExpectStored(const CorvaneApp& app, const ShownOptions& options) {
    app.menu(menu::kExit);
    // The values are read after the process has ended, so what it writes on its way out is
    // included. Without an exit, reading them would prove nothing, and the helper returns here.
    ASSERT_TRUE(app.waitForExit().has_value());
    // The names and the 1 or 0 for switches mirror PlantOptions(); the two lists must change
    // together.
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Graph_Mode", options.checkedMode));
    for (int n = 0; n < 8; ++n)
      EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Graph_Color_" + std::to_string(n + 1),
                              static_cast<std::int32_t>(options.graphColors[n])));
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Back_Color", static_cast<std::int32_t>(options.backColor)));
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Axis_Color", static_cast<std::int32_t>(options.axisColor)));
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Show_Axes", options.showAxes ? 1 : 0));
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Line_Width", options.lineWidth));
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Smooth_Curves", options.smoothCurves ? 1 : 0));
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Break_At_Jumps", options.breakAtJumps ? 1 : 0));
    EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Minor_Grid", options.minorGrid ? 1 : 0));
  }
};

// One control of the dialog as its template places it, in dialog units, in tab order.
struct TemplateControl {
  int id;
  const char* windowClass;
  // Not owned: it points to a literal or to a string with static lifetime, because the entries
  // outlive the function that builds them.
  const char* text;
  RECT units;  // left, top, right, bottom
  LONG style;  // the style bits that must be set (besides WS_CHILD | WS_VISIBLE)
};

// A drop-down list is as tall as its font makes it, whatever the template says.
bool HeightFromTheTemplate(const TemplateControl& control) { return std::string(control.windowClass) != "ComboBox"; }

// RECT holds edges, not sizes: Units(180, 181, 50, 14) becomes left 180, top 181, right 230,
// bottom 195.
RECT Units(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// The order of the entries matters as much as their content, because the test walks the dialog's
// child windows in step with this list.
std::vector<TemplateControl> OptionsTemplate() {
  std::vector<TemplateControl> controls{
      {IDOK, "Button", "OK", Units(180, 181, 50, 14), BS_DEFPUSHBUTTON | WS_TABSTOP},
      {IDCANCEL, "Button", "Cancel", Units(180, 197, 50, 14), BS_PUSHBUTTON | WS_TABSTOP},
      {1048, "Button", "Rectangular", Units(162, 25, 55, 10), BS_AUTORADIOBUTTON | WS_GROUP},
      {1049, "Button", "Parametric", Units(161, 39, 49, 10), BS_AUTORADIOBUTTON},
      {1050, "Button", "Polar", Units(161, 53, 32, 10), BS_AUTORADIOBUTTON},
      {1051, "Button", "Mode", Units(153, 10, 77, 63), BS_GROUPBOX}};
  // Eight swatches, 16 units apart: n = 1 gives id 1052 at top 23, n = 8 gives id 1059 at top 135.
  for (int n = 1; n <= 8; ++n)
    controls.push_back({1051 + n, "Color", "", Units(83, 23 + 16 * (n - 1), 50, 14), WS_TABSTOP});
  // Static because the entries keep pointers from c_str(), which would dangle after the return if
  // the strings were local.
  static const std::string kLabels[] = {"Graph 1", "Graph 2", "Graph 3", "Graph 4",
                                        "Graph 5", "Graph 6", "Graph 7", "Graph 8"};
  // The ids are not consecutive: the first label is 1060, and the others run from 1071 for n = 2
  // to 1077 for n = 8. Each label sits 3 units below the top of its swatch.
  for (int n = 1; n <= 8; ++n)
    controls.push_back({n == 1 ? 1060 : 1069 + n, "Static", kLabels[n - 1].c_str(),
                        Units(43, 26 + 16 * (n - 1), 35, 8), SS_RIGHT | WS_GROUP});
  // The list box's text is its current choice, so "1 pixel" also checks the width that a fresh
  // start selects.
  const TemplateControl rest[] = {
      {1061, "Button", "Graph Colors", Units(11, 10, 132, 202), BS_GROUPBOX},
      {1062, "Color", "", Units(83, 173, 50, 14), WS_TABSTOP},
      {1063, "Static", "Background Color", Units(21, 175, 58, 8), SS_LEFT | WS_GROUP},
      {1064, "Color", "", Units(83, 189, 50, 14), WS_TABSTOP},
      {1065, "Static", "Axis Color", Units(41, 191, 38, 8), SS_LEFT | WS_GROUP},
      {1066, "Button", "Show Axes", Units(163, 90, 51, 10), BS_AUTOCHECKBOX | WS_TABSTOP},
      {1067, "Button", "", Units(153, 77, 77, 32), BS_GROUPBOX},
      {1118, "Static", "Line width", Units(248, 23, 68, 8), SS_LEFT | WS_GROUP},
      {1110, "ComboBox", "1 pixel", Units(248, 33, 68, 60), CBS_DROPDOWNLIST | WS_TABSTOP},
      {1111, "Button", "Smooth curves", Units(248, 52, 68, 10), BS_AUTOCHECKBOX | WS_TABSTOP},
      {1112, "Button", "Break at jumps", Units(248, 66, 68, 10), BS_AUTOCHECKBOX | WS_TABSTOP},
      {1113, "Button", "Minor grid", Units(248, 80, 68, 10), BS_AUTOCHECKBOX | WS_TABSTOP},
      {1119, "Button", "Drawing", Units(240, 10, 83, 88), BS_GROUPBOX},
      {1068, "Button", "Defaults", Units(165, 119, 50, 14), BS_PUSHBUTTON | WS_TABSTOP},
      {1114, "Button", "Radians", Units(248, 117, 70, 10), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
      {1115, "Button", "Degrees", Units(248, 129, 70, 10), BS_AUTORADIOBUTTON},
      {1120, "Button", "Angles", Units(240, 104, 83, 38), BS_GROUPBOX},
      {1116, "Button", "6 decimals", Units(248, 161, 70, 10), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
      {1117, "Button", "Significant digits", Units(248, 173, 70, 10), BS_AUTORADIOBUTTON},
      {1121, "Button", "Results", Units(240, 148, 83, 38), BS_GROUPBOX}};
  controls.insert(controls.end(), std::begin(rest), std::end(rest));
  return controls;
}

// The kind of button is a number in the low four style bits, not a set of flags.
bool HasStyle(LONG actual, LONG expected) {
  constexpr LONG kButtonKind = 0x0F;
  // Flags must be present but others may be too, while the kind must be equal. A group box is kind
  // 7 and an automatic check box kind 3; 7 contains all bits of 3, so a plain flag test would take
  // one for the other.
  const LONG flags = expected & ~kButtonKind;
  return (actual & flags) == flags && (actual & kButtonKind) == (expected & kButtonKind);
}

TEST_F(Options, TheDialogHasEveryControlOfItsTemplateInPlace) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  app.menu(menu::kOptions);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  EXPECT_EQ(TextOf(dialog.handle()), "Options");
  const LONG style = GetWindowLongA(dialog.handle(), GWL_STYLE);
  // WS_CAPTION is made of two bits, so the masked style is compared with the whole mask; a test
  // for nonzero would pass with just one of them.
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), WS_POPUP | WS_CAPTION | WS_SYSMENU);
  EXPECT_TRUE(GetWindowLongA(dialog.handle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
  EXPECT_FALSE(IsWindowEnabled(app.frame())) << "modal";

  // Dialog units to pixels, from the client area's 330 by 218 units.
  RECT client{};
  GetClientRect(dialog.handle(), &client);
  // The scale is measured from the window because it depends on the dialog's font. With a client
  // area 660 pixels wide a unit is 2 pixels, and the OK button's left edge at 180 units is
  // expected at pixel 360.
  const double unitX = Width(client) / 330.0;
  const double unitY = Height(client) / 218.0;
  // A collapsed client area would make the position checks below meaningless.
  ASSERT_GT(unitX, 1.0);
  // The slack covers the rounding from units to whole pixels.
  auto withinAPixel = [](LONG actual, double expected) { return std::abs(actual - expected) <= 1.5; };

  // The first child in window order; GW_HWNDNEXT then leads through the siblings in the order that
  // Tab follows.
  HWND child = GetWindow(dialog.handle(), GW_CHILD);
  for (const TemplateControl& control : OptionsTemplate()) {
    SCOPED_TRACE(control.id);
    // Stops before a null handle is used. A missing or additional control shifts all comparisons
    // after it, so the first id reported is the one to look at.
    ASSERT_NE(child, nullptr) << "missing";
    EXPECT_EQ(GetDlgCtrlID(child), control.id) << "tab order";
    EXPECT_EQ(ClassNameOf(child), control.windowClass);
    EXPECT_EQ(TextOf(child), control.text);
    EXPECT_TRUE(HasStyle(GetWindowLongA(child, GWL_STYLE), control.style | WS_CHILD | WS_VISIBLE))
        << std::hex << GetWindowLongA(child, GWL_STYLE);
    const RECT place = RectIn(child, dialog.handle());
    EXPECT_TRUE(withinAPixel(place.left, control.units.left * unitX) && withinAPixel(place.top, control.units.top * unitY) &&
                withinAPixel(place.right, control.units.right * unitX) &&
                (!HeightFromTheTemplate(control) || withinAPixel(place.bottom, control.units.bottom * unitY)))
        << Describe(place);
    child = GetWindow(child, GW_HWNDNEXT);
  }
  // The walk has used up the template, so a window left over here is one that the template does
  // not list.
  EXPECT_EQ(child, nullptr) << "no controls beyond the template";

  RECT workArea{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0));
  RECT outer{};
  GetWindowRect(dialog.handle(), &outer);
  // The sums of opposite edges are twice the centres, which avoids halving; a difference of 2 is
  // therefore one pixel off centre. A work area from 0 to 1920 gives 1920, a dialog from 700 to
  // 1221 gives 1921, which passes.
  EXPECT_LE(std::abs((outer.left + outer.right) - (workArea.left + workArea.right)), 2) << "centred";
  EXPECT_LE(std::abs((outer.top + outer.bottom) - (workArea.top + workArea.bottom)), 2) << "centred";
  const std::string path = ScreenshotPath("options-dialog.bmp");
  // Captured while the dialog is still open, as the next step closes it.
  EXPECT_TRUE(SaveImage(CaptureScreen(outer), path)) << path;
  EXPECT_TRUE(dialog.cancel());
  // The counterpart of the modal check above: the frame must take input again after Cancel.
  EXPECT_TRUE(IsWindowEnabled(app.frame()));
}

TEST_F(Options, TheDialogShowsTheCurrentOptions) {
  const Planted planted;
  // Planted before the start, and Kept below, so that the program comes up with these values.
  PlantOptions(planted);
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_EQ(app.traceOf([&] { app.menu(menu::kOptions); }), std::vector<std::string>{"Options"});
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  EXPECT_EQ(GetWindow(dialog.handle(), GW_OWNER), app.frame());
  // No planted value equals its default, so an option that was not loaded or not shown cannot pass
  // unnoticed.
  EXPECT_TRUE(dialog.shows(AsShown(planted)));
  EXPECT_TRUE(dialog.cancel());
}

TEST_F(Options, OkWithoutAChangeRedrawsAndKeepsTheEquations) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(PlotFromStartView(app, {"sin(x)", "x/2"}));
  OpenWithButton(app);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  // The ASSERT inside leaves just the lambda, so the trace is still compared if OK fails.
  const auto lines = app.traceOf([&] { ASSERT_TRUE(dialog.ok()); });
  // The mode stayed the same, so there is no "UpdateEquations" line as in the next test.
  EXPECT_EQ(lines, std::vector<std::string>{"Replot"});
  EXPECT_EQ(app.text(field::kEquations[0]), "sin(x)");
  EXPECT_EQ(app.text(field::kEquations[1]), "x/2");
  // The reference keeps its initial options and gets the same two equations, so a lost equation or
  // an altered option shows up as a different picture.
  CoreView core(app.graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  core.graph().equationTexts[1] = "x/2";
  EXPECT_TRUE(app.graphShows(core.render()));
}

TEST_F(Options, AnotherModeEmptiesTheEquationsAndRedraws) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(PlotFromStartView(app, {"sin(x)"}));
  OpenWithButton(app);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  ASSERT_TRUE(dialog.click(options::kPolar));
  // The click returns before the program has handled it; pressing OK too early could confirm the
  // old mode.
  ASSERT_TRUE(WaitUntil([&] { return dialog.shown().checkedMode == GraphModeNumber(GraphMode::Polar); }));
  const auto lines = app.traceOf([&] { ASSERT_TRUE(dialog.ok()); });
  // The order counts: the equations are updated first, then the graph is drawn anew.
  EXPECT_EQ(lines, (std::vector<std::string>{"UpdateEquations", "Replot"}));
  for (int id : field::kEquations) EXPECT_EQ(app.text(id), "") << id;
  EXPECT_EQ(app.text(label::kEquations[0]), "r=f(t)");
  EXPECT_TRUE(app.menuChecked(menu::kPolar));
  // No equations are set here, as the mode change has emptied the fields; what remains is the
  // polar view without curves.
  CoreView core(app.graphSize());
  core.graph().options.graphMode = GraphMode::Polar;
  EXPECT_TRUE(app.graphShows(core.render()));
}

TEST_F(Options, DefaultsThenCancelChangesNothing) {
  const Planted planted;
  PlantOptions(planted);
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(PlotFromStartView(app, {"t", "t*t/10"}));
  // Rendered twice, here before the dialog opens and again after Cancel, so both pictures are held
  // against the same reference.
  CoreView core = CoreWith(app, AsShown(planted));
  core.graph().equationTexts[0] = "t";
  core.graph().equationTexts[1] = "t*t/10";
  ASSERT_TRUE(app.graphShows(core.render()));

  OpenWithButton(app);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  ASSERT_TRUE(dialog.click(options::kDefaults));
  // Shows that the dialog did take the defaults, so that Cancel has something to discard.
  EXPECT_TRUE(dialog.shows(DefaultsAsShown()));
  const auto lines = app.traceOf([&] { ASSERT_TRUE(dialog.cancel()); });
  // An empty trace: Cancel must not even cause a redraw.
  EXPECT_EQ(lines, std::vector<std::string>{});

  EXPECT_EQ(app.text(label::kEquations[0]), "x1=f(t)");
  EXPECT_EQ(app.text(field::kEquations[0]), "t");
  EXPECT_TRUE(app.menuChecked(menu::kParametric));
  EXPECT_TRUE(app.graphShows(core.render()));
  OpenWithButton(app);
  // A new dialog reads the program's options afresh, which shows that the discarded defaults did
  // not reach them.
  OptionsDialog again(app);
  ASSERT_TRUE(again.found());
  EXPECT_TRUE(again.shows(AsShown(planted)));
  ASSERT_TRUE(again.cancel());
  ExitAndExpectStored(app, AsShown(planted));
}

TEST_F(Options, DefaultsThenOkAppliesExactlyTheDefaultTable) {
  const Planted planted;
  PlantOptions(planted);
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  OpenWithButton(app);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  ASSERT_TRUE(dialog.click(options::kDefaults));
  ASSERT_TRUE(dialog.shows(DefaultsAsShown()));
  const auto lines = app.traceOf([&] { ASSERT_TRUE(dialog.ok()); });
  // The planted mode is parametric and the default rectangular, so this OK also updates the
  // equations.
  EXPECT_EQ(lines, (std::vector<std::string>{"UpdateEquations", "Replot"})) << "the mode changed";

  EXPECT_EQ(app.text(label::kEquations[0]), "y1=f(x)");
  EXPECT_TRUE(app.menuChecked(menu::kRectangular));
  // Eight equations, so that all eight default colours appear in the picture. They are entered
  // after OK because a change of mode empties the fields.
  ASSERT_TRUE(PlotFromStartView(app, {"sin(x)", "cos(x)", "x", "-x", "x/3", "-x/3", "x*x/4", "3-x*x/4"}));
  CoreView core(app.graphSize());
  core.graph().equationTexts = {"sin(x)", "cos(x)", "x", "-x", "x/3", "-x/3", "x*x/4", "3-x*x/4"};
  EXPECT_TRUE(app.graphShows(core.render())) << "every graph in its default colour, on white with black axes";

  OpenWithButton(app);
  OptionsDialog again(app);
  ASSERT_TRUE(again.found());
  EXPECT_TRUE(again.shows(DefaultsAsShown()));
  ASSERT_TRUE(again.cancel());
  ExitAndExpectStored(app, DefaultsAsShown());
}

TEST_F(Options, ASwatchOpensThePickerAtItsColourAndTheChosenColourIsDrawn) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(PlotFromStartView(app, {"x/2"}));
  OpenWithButton(app);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());

  // The last swatch's default has three different channels, 255, 127 and 0, so exchanged fields
  // would be noticed.
  HWND colorPicker = dialog.openPicker(options::kGraphSwatches[7]);
  ASSERT_NE(colorPicker, nullptr);
  EXPECT_EQ(GetWindow(colorPicker, GW_OWNER), dialog.handle()) << "owned by the swatch's dialog";
  EXPECT_EQ(TextOf(GetDlgItem(colorPicker, picker::kRed)), "255");
  EXPECT_EQ(TextOf(GetDlgItem(colorPicker, picker::kGreen)), "127");
  EXPECT_EQ(TextOf(GetDlgItem(colorPicker, picker::kBlue)), "0");
  // Cancel's command is posted straight to the picker, so this step needs neither mouse nor focus.
  PostMessageA(colorPicker, WM_COMMAND, MAKEWPARAM(picker::kCancel, BN_CLICKED), 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(colorPicker); }));
  EXPECT_TRUE(dialog.swatchShows(options::kGraphSwatches[7], MakePixel(255, 127, 0))) << "a cancelled pick changes nothing";

  const Pixel chosen = MakePixel(12, 160, 99);
  // The swatch starts as 255, 0, 0, so typing 12, 160, 99 replaces a long number by a shorter one
  // and single digits by longer ones.
  ASSERT_TRUE(dialog.pickColor(options::kGraphSwatches[0], 12, 160, 99));
  EXPECT_TRUE(dialog.swatchShows(options::kGraphSwatches[0], chosen));
  ASSERT_TRUE(dialog.ok());
  CoreView core(app.graphSize());
  core.graph().equationTexts[0] = "x/2";
  // Just this colour departs from the reference's initial options, so the cancelled pick on the
  // eighth swatch must have left no mark.
  core.graph().options.graphColors[0] = chosen;
  EXPECT_TRUE(app.graphShows(core.render()));
}

// OK comes before Cancel on the screen and to Tab, the mode before the colours; a swatch that has
// the focus shows it, and Space or Enter opens its picker as a click does.
TEST_F(Options, TabWalksTheDialogAndSpaceOrEnterOpensASwatchsPicker) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  app.menu(menu::kOptions);
  OptionsDialog dialog(app);
  ASSERT_TRUE(dialog.found());
  const RECT ok = RectIn(dialog.item(IDOK), dialog.handle());
  const RECT cancel = RectIn(dialog.item(IDCANCEL), dialog.handle());
  EXPECT_LT(ok.top, cancel.top) << "Cancel above OK";

  // A group of radio buttons is one stop for Tab, at its checked button; arrow keys move within
  // it. That is why the modes, angles and results appear here with one id each.
  std::vector<int> order{IDOK, IDCANCEL, options::kRectangular};
  order.insert(order.end(), options::kGraphSwatches.begin(), options::kGraphSwatches.end());
  order.insert(order.end(), {options::kBackSwatch, options::kAxisSwatch, options::kShowAxes, options::kLineWidth,
                             options::kSmoothCurves, options::kBreakAtJumps, options::kMinorGrid, options::kDefaults,
                             options::kRadians, options::kSixDecimals});
  ASSERT_TRUE(BringToFront(dialog.handle()));
  // The walk is counted from OK, so it must not start before the focus is there.
  ASSERT_TRUE(WaitUntil([&] { return FocusInThreadOf(dialog.handle()) == dialog.item(IDOK); })) << "OK has not the focus first";
  std::vector<int> visited{IDOK};
  // There are 21 stops and as many presses, so the last press has to come back to OK. With the
  // starting point, visited ends up with 22 entries, matching order once OK is appended to it.
  for (std::size_t press = 1; press <= order.size(); ++press) {
    // Remembering the focus and waiting for it to move ties each reading to one press; otherwise a
    // slow dialog would be recorded twice at the same control.
    HWND before = FocusInThreadOf(dialog.handle());
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusInThreadOf(dialog.handle()) != before; }, 5000)) << "Tab did not move";
    visited.push_back(GetDlgCtrlID(FocusInThreadOf(dialog.handle())));
  }
  order.push_back(IDOK);  // round again
  EXPECT_EQ(visited, order);

  // Tab onto the first swatch: it shows the focus, the others do not.
  for (int press = 0; press < 3; ++press) PressKey(VK_TAB);
  // From OK, where the walk ended, the three presses pass Cancel and the mode and arrive here.
  HWND first = dialog.item(options::kGraphSwatches[0]);
  ASSERT_TRUE(WaitUntil([&] { return FocusInThreadOf(dialog.handle()) == first; }));
  EXPECT_TRUE(WaitUntil([&] { return dialog.showsFocusRectangle(options::kGraphSwatches[0]); }, 3000));
  // Read once without waiting, since the poll above has already let the screen catch up with the
  // focus.
  EXPECT_FALSE(dialog.showsFocusRectangle(options::kGraphSwatches[1]));
  EXPECT_TRUE(dialog.swatchShows(options::kGraphSwatches[0], MakePixel(255, 0, 0)));

  // The second key relies on the focus being back on the same swatch once the first picker has
  // closed.
  for (const WORD key : {WORD(VK_SPACE), WORD(VK_RETURN)}) {
    PressKey(key);
    HWND colorPicker = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
      for (HWND window : TopLevelWindows(app.processId(), kDialogClass))
        if (IsWindowVisible(window) && GetDlgItem(window, picker::kRed)) colorPicker = window;
      return colorPicker != nullptr;
    })) << "no picker after key " << key;
    EXPECT_EQ(TextOf(GetDlgItem(colorPicker, picker::kRed)), "255");
    EXPECT_EQ(TextOf(GetDlgItem(colorPicker, picker::kGreen)), "0");
    PostMessageA(colorPicker, WM_COMMAND, MAKEWPARAM(picker::kCancel, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(colorPicker); }));
    ASSERT_TRUE(BringToFront(dialog.handle()));
    // In a dialog Enter normally presses the default button, here OK; the dialog must survive
    // because the swatch takes the key for itself.
    EXPECT_TRUE(IsWindow(dialog.handle())) << "Enter closed the dialog";
  }
  EXPECT_TRUE(dialog.cancel());
}

TEST_F(Options, TheDrawingOptionsChosenAreDrawnKeptAndShownAfterARestart) {
  const std::vector<std::string> curves{"tan(x)", "x^2/10"};
  // Starts from the defaults and changes four options, so the comparisons also show that the mode
  // and colours stay as they were.
  ShownOptions chosen = DefaultsAsShown();
  chosen.lineWidth = 2;
  chosen.smoothCurves = chosen.breakAtJumps = chosen.minorGrid = true;
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(PlotFromStartView(app, curves));
    OpenWithButton(app);
    OptionsDialog dialog(app);
    ASSERT_TRUE(dialog.found());
    // The width by the keyboard in the open list, the switches by clicks.
    ASSERT_TRUE(dialog.click(options::kLineWidth));
    // The click has opened the list at "1 pixel"; Down moves to the second entry and Enter closes
    // the list. The entry's index is 1, which shown() reports as width 2.
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    for (int id : {options::kSmoothCurves, options::kBreakAtJumps, options::kMinorGrid}) ASSERT_TRUE(dialog.click(id));
    // Waits until all four choices have arrived, so that OK does not confirm a half-changed
    // dialog.
    ASSERT_TRUE(dialog.shows(chosen));
    ASSERT_TRUE(dialog.ok());
    CoreView core = CoreWith(app, chosen);
    core.graph().equationTexts = {curves[0], curves[1]};
    EXPECT_TRUE(app.graphShows(core.render()));
    // The first program has to end and store its options before the second one starts below.
    ExitAndExpectStored(app, chosen);
  }
  // Nothing is planted in this test, so the options found here can come only from the first run.
  CorvaneApp again(StoredPreferences::Kept);
  ASSERT_EQ(again.failure(), "");
  // The equations are entered again, because this test expects just the options to survive the
  // restart.
  ASSERT_TRUE(PlotFromStartView(again, curves));
  CoreView core = CoreWith(again, chosen);
  core.graph().equationTexts = {curves[0], curves[1]};
  EXPECT_TRUE(again.graphShows(core.render()));
  OpenWithButton(again);
  OptionsDialog dialog(again);
  ASSERT_TRUE(dialog.found());
  EXPECT_TRUE(dialog.shows(chosen));
  EXPECT_TRUE(dialog.cancel());
}

}  // namespace
}  // namespace corvane::e2e
