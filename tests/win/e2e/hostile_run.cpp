#include "e2e/hostile_run.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "harness/ids.h"
#include "harness/message_box.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

constexpr UINT kAnswerMs = 1000;   // after every action the frame answers a message within this
constexpr int kHandledMs = 10000;  // every message of one action is handled within this
constexpr int kShowMs = 5000;      // a box or dialog shows, or goes, within this
constexpr std::size_t kRecentKept = 12;

// Posted to the panel after an action's own messages: it reaches the panel's "key down" trace
// line only once everything posted before it has been handled (or a modal loop runs), and no
// accelerator or dialog key uses it.
constexpr WPARAM kFenceKey = VK_F24;
constexpr const char* kFenceLine = "key down";

constexpr int kMessageTextId = 0xFFFF;
constexpr const char* kConsoleClass = "Immediate";
constexpr const char* kConsoleTitle = "Corvane: Immediate";
constexpr int kConsoleInput = 1046, kConsoleEnter = 1;
constexpr int kOptionsButton = 1028, kOptionsModeButton = 1048;
constexpr int kHelpText = 1069;
constexpr int kAboutWebButton = 1034;
constexpr const char* kKeyPointsClass = "KeyPoints";
constexpr const char* kKeyPointsTitle = "Key Points";
constexpr const char* kVariablesTitle = "Variables";

struct ExpectedBox {
  const char* caption;
  const char* text;
  bool textIsPrefix;  // the equation follows the text
};
constexpr ExpectedBox kPlotWarnings[] = {
    {"Error", "Invalid range", false},
    {"Error in expression", "Unable to evaluate the expression ", true},
    {"Error", "Parametric equations must be in pairs", false},
};

const ExpectedBox* PlotWarning(const MessageBoxWindow& box) {
  const std::string caption = box.caption();
  const std::string text = box.text();
  for (const ExpectedBox& expected : kPlotWarnings) {
    const bool textMatches = expected.textIsPrefix ? text.rfind(expected.text, 0) == 0
                                                   : text == expected.text;
    if (caption == expected.caption && textMatches) return &expected;
  }
  return nullptr;
}

struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<ProcessWindows*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId) search.found.push_back(window);
  return TRUE;
}

// Every top-level window of the process, whatever its class.
std::vector<HWND> WindowsOf(DWORD processId) {
  ProcessWindows search{processId, {}};
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string Describe(HWND window) {
  return "class \"" + ClassNameOf(window) + "\", title " + Printable(TextOf(window));
}

// Tiny sizes (down to nothing), ordinary ones, and ones larger than the screen.
SIZE RandomSize(Random& random) {
  const std::uint32_t kind = random.below(10);
  if (kind < 3) return {random.between(0, 60), random.between(0, 60)};
  if (kind < 8) return {random.between(100, 1000), random.between(80, 900)};
  return {random.between(1000, 2600), random.between(900, 2000)};
}

// A mouse position in the graph's client pixels. Without the capture of a drag the graph only
// sees the mouse over itself; while it holds the capture the mouse may be anywhere, mostly near
// it and now and then far off.
POINT PointOnGraph(Random& random, SIZE graph) {
  const LONG x = random.between(0, std::max(graph.cx, 1L) - 1);
  return {x, random.between(0, std::max(graph.cy, 1L) - 1)};
}

POINT PointWhileCaptured(Random& random, SIZE graph) {
  auto coordinate = [&](LONG size) {
    return random.percent(85) ? random.between(-size / 4 - 5, size + size / 4 + 5)
                              : random.between(-32000, 32000);
  };
  const LONG x = coordinate(graph.cx);
  return {x, coordinate(graph.cy)};
}

std::string Describe(POINT p) {
  std::string text = "(";
  text += std::to_string(p.x);
  text += ",";
  text += std::to_string(p.y);
  return text + ")";
}

// A command as the menu, the accelerator table or the panel's button delivers it.
struct CommandRoute {
  const char* name;
  int menu;
  int accelerator;
  int button;
};

void Deliver(const CorvaneApp& app, const CommandRoute& route, std::uint32_t way) {
  if (way == 0) app.menu(route.menu);
  if (way == 1) app.accelerator(route.accelerator);
  if (way == 2) app.button(route.button);
}

const char* WayName(std::uint32_t way) {
  constexpr const char* kWays[] = {"menu", "accelerator", "button"};
  return kWays[way];
}

}  // namespace

ConsoleHandles FindConsole(DWORD processId) {
  ConsoleHandles console;
  console.window = FindTopLevelWindow(processId, kConsoleClass, kConsoleTitle);
  if (!console.window) return console;
  console.dialog = FindWindowExA(console.window, nullptr, kDialogClass, nullptr);
  console.input = GetDlgItem(console.dialog, kConsoleInput);
  console.enter = GetDlgItem(console.dialog, kConsoleEnter);
  return console;
}

// How often each kind of action comes: texts and plots most, windows and dialogs now and then.
const HostileRun::KindRow HostileRun::kKinds[] = {
    {Kind::Equation, "equation text", 14},
    {Kind::ClearEquations, "equations cleared", 4},
    {Kind::Range, "range text", 10},
    {Kind::Plot, "plot", 12},
    {Kind::Zoom, "zoom", 9},
    {Kind::Drag, "drag", 8},
    {Kind::Mode, "mode", 4},
    {Kind::ConsoleLine, "console line", 10},
    {Kind::ToggleConsole, "console toggle", 3},
    {Kind::CloseConsole, "console close", 1},
    {Kind::FrameSize, "frame size", 5},
    {Kind::FrameState, "frame state", 3},
    {Kind::ConsoleSize, "console size", 2},
    {Kind::Dialog, "dialog", 2},
    {Kind::Keys, "keys", 2},
    {Kind::StrayMouse, "stray mouse", 3},
    {Kind::Trace, "trace keys", 5},
    {Kind::GraphClick, "graph click", 3},
    {Kind::Grid, "grid", 2},
    {Kind::KeyPoints, "key points", 2},
    {Kind::Wheel, "wheel", 6},
    {Kind::ResetView, "reset view", 2},
    {Kind::ConsoleRecall, "console recall", 5},
    {Kind::ZoomBox, "zoom box", 4},
    {Kind::ViewTool, "view tool", 4},
    {Kind::Chip, "colour key", 3},
    {Kind::VariablesWindow, "variables window", 2},
    {Kind::Slider, "slider", 4},
    {Kind::Play, "play", 2},
    {Kind::VariableField, "variable field", 3},
    {Kind::Integral, "integral", 2},
    {Kind::TableOfValues, "table of values", 3},
    {Kind::TypedX, "typed x", 3},
};

HostileRun::HostileRun(CorvaneApp& app, std::uint32_t seed) : app_(app), random_(seed) {
  console_ = FindConsole(app.processId());
  if (!console_.window || !console_.dialog || !console_.input || !console_.enter)
    failure_ = "no Immediate window with its input (1046) and \"Enter\" button (1)";
  keyPoints_ = FindTopLevelWindow(app.processId(), kKeyPointsClass, kKeyPointsTitle);
  if (!keyPoints_) failure_ = "no Key Points window";
  variables_ = FindTopLevelWindow(app.processId(), kDialogClass, kVariablesTitle);
  if (!variables_) failure_ = "no Variables window";
  valueTable_ = FindTopLevelWindow(app.processId(), kDialogClass, table::kTitle);
  if (!valueTable_) failure_ = "no Table of Values window";
  ParkCursor();
}

const HostileRun::KindRow& HostileRun::drawKind() {
  std::uint32_t total = 0;
  for (const KindRow& row : kKinds) total += row.weight;
  std::uint32_t draw = random_.below(total);
  for (const KindRow& row : kKinds) {
    if (draw < row.weight) return row;
    draw -= row.weight;
  }
  return kKinds[0];
}

bool HostileRun::step(int index) {
  const KindRow& row = drawKind();
  action_ = "#" + std::to_string(index) + " " + row.name + ": ";
  plotted_ = false;
  const unsigned long long begin = NowMs();
  const bool handled = perform(row.kind) && settle();
  const unsigned long long took = NowMs() - begin;
  Tally& tally = tallies_[row.name];
  ++tally.count;
  tally.ms += took;
  if (took > slowestMs_) {
    slowestMs_ = took;
    slowest_ = action_;
  }
  recent_.push_back(action_);
  if (recent_.size() > kRecentKept) recent_.pop_front();
  return handled;
}

bool HostileRun::perform(Kind kind) {
  switch (kind) {
    case Kind::Equation: return typeEquation();
    case Kind::ClearEquations: return clearEquations();
    case Kind::Range: return typeRange();
    case Kind::Plot: return plot();
    case Kind::Zoom: return zoom();
    case Kind::Drag: return drag();
    case Kind::Mode: return chooseMode();
    case Kind::ConsoleLine: return enterConsoleLine();
    case Kind::ToggleConsole: return toggleConsole();
    case Kind::CloseConsole: return closeConsole();
    case Kind::FrameSize: return sizeWindow(app_.frame(), "frame");
    case Kind::FrameState: return changeFrameState();
    case Kind::ConsoleSize: return sizeWindow(console_.window, "console");
    case Kind::Dialog: return openAndCloseDialog();
    case Kind::Keys: return pressKeys();
    case Kind::StrayMouse: return strayMouse();
    case Kind::Trace: return traceKeys();
    case Kind::GraphClick: return clickGraph();
    case Kind::Grid: return toggleGrid();
    case Kind::KeyPoints: return keyPointsWindow();
    case Kind::Wheel: return turnWheel();
    case Kind::ResetView: return resetView();
    case Kind::ConsoleRecall: return recallConsoleLines();
    case Kind::ZoomBox: return zoomBox();
    case Kind::ViewTool: return viewTool();
    case Kind::Chip: return toggleCurve();
    case Kind::VariablesWindow: return variablesWindow();
    case Kind::Slider: return moveSlider();
    case Kind::Play: return togglePlay();
    case Kind::VariableField: return typeVariableField();
    case Kind::Integral: return integral();
    case Kind::TableOfValues: return tableOfValues();
    case Kind::TypedX: return typedX();
  }
  return fail("unknown action");
}

bool HostileRun::typeEquation() {
  const std::uint32_t slot = random_.below(static_cast<std::uint32_t>(field::kEquations.size()));
  // Now and then the variable of the other modes, which the plot must refuse.
  const bool ownVariable = random_.percent(90);
  const std::string text = HostileEquation(random_, (mode_ == 0) == ownVariable ? "x" : "t");
  describe("field " + std::to_string(field::kEquations[slot]) + " := " + Printable(text));
  return setText(app_.control(field::kEquations[slot]), text);
}

bool HostileRun::clearEquations() {
  describe("all eight fields emptied");
  for (int id : field::kEquations)
    if (!setText(app_.control(id), "")) return false;
  return true;
}

bool HostileRun::typeRange() {
  // Minimum and maximum per axis; the t fields take input only outside the rectangular mode.
  constexpr std::array<std::array<int, 2>, 3> kAxes{{{field::kXMin, field::kXMax},
                                                     {field::kYMin, field::kYMax},
                                                     {field::kTStart, field::kTStop}}};
  const std::uint32_t axes = mode_ == 0 ? 2 : 3;
  const std::uint32_t kind = random_.below(100);
  if (kind < 35) {
    const int id = kAxes[random_.below(axes)][random_.below(2)];
    const std::string text = HostileNumber(random_);
    describe("field " + std::to_string(id) + " := " + Printable(text));
    return setText(app_.control(id), text);
  }
  // One axis, or all of them as a user typing a whole new view.
  const std::uint32_t first = kind < 70 ? random_.below(axes) : 0;
  const std::uint32_t last = kind < 70 ? first : axes - 1;
  for (std::uint32_t axis = first; axis <= last; ++axis) {
    const auto [low, high] = HostileSpan(random_);
    const auto [lowId, highId] = kAxes[axis];
    describe("fields " + std::to_string(lowId) + ", " + std::to_string(highId) + " := " + low +
             ", " + high + "; ");
    if (!setText(app_.control(lowId), low) || !setText(app_.control(highId), high)) return false;
  }
  return true;
}

bool HostileRun::plot() {
  constexpr CommandRoute kPlot{"Plot", menu::kPlot, accelerator::kPlot, button::kPlot};
  const std::uint32_t way = random_.below(3);
  describe(std::string("by ") + WayName(way));
  plotted_ = true;
  Deliver(app_, kPlot, way);
  return true;
}

bool HostileRun::zoom() {
  constexpr CommandRoute kZooms[] = {
      {"in", menu::kZoomIn, accelerator::kZoomIn, button::kZoomIn},
      {"out", menu::kZoomOut, accelerator::kZoomOut, button::kZoomOut}};
  const CommandRoute& route = random_.pick(kZooms);
  const std::uint32_t way = random_.below(3);
  // Now and then a long burst, far into or out of the view.
  const int times = random_.percent(80) ? random_.between(1, 3) : random_.between(10, 40);
  describe(std::string(route.name) + " x" + std::to_string(times) + " by " + WayName(way));
  for (int n = 0; n < times; ++n) Deliver(app_, route, way);
  return true;
}

bool HostileRun::drag() {
  const SIZE graph = app_.graphSize();
  POINT at = PointOnGraph(random_, graph);
  std::string path = Describe(at);
  postToGraph(WM_LBUTTONDOWN, MK_LBUTTON, at);
  for (int moves = random_.between(0, 8); moves > 0; --moves) {
    at = PointWhileCaptured(random_, graph);
    path += ' ';
    path += Describe(at);
    postToGraph(WM_MOUSEMOVE, MK_LBUTTON, at);
  }
  if (random_.percent(70)) {
    at = PointWhileCaptured(random_, graph);
    path += ' ';
    path += Describe(at);
  }
  postToGraph(WM_LBUTTONUP, 0, at);
  describe("on a " + std::to_string(graph.cx) + "x" + std::to_string(graph.cy) + " graph " + path);
  return true;
}

bool HostileRun::chooseMode() {
  constexpr int kModes[] = {menu::kRectangular, menu::kParametric, menu::kPolar};
  const int mode = static_cast<int>(random_.below(3));
  describe("mode " + std::to_string(mode));
  mode_ = mode;
  app_.menu(kModes[mode]);
  return true;
}

bool HostileRun::enterConsoleLine() {
  const std::string line = HostileConsoleLine(random_);
  describe(Printable(line));
  if (!setText(console_.input, line)) return false;
  // Kept as the console reads the input: its first 999 characters; blank lines are not recalled.
  const std::string entered = TextOf(console_.input).substr(0, kLineTextLimit);
  if (!IsBlankText(entered)) consoleLines_.push_back(entered);
  PostMessageA(console_.dialog, WM_COMMAND, MAKEWPARAM(kConsoleEnter, BN_CLICKED),
               reinterpret_cast<LPARAM>(console_.enter));
  return true;
}

bool HostileRun::toggleConsole() {
  const bool byMenu = random_.percent(50);
  describe(byMenu ? "by menu" : "by accelerator");
  if (byMenu)
    app_.menu(menu::kImmediate);
  else
    app_.accelerator(accelerator::kImmediate);
  return true;
}

bool HostileRun::closeConsole() {
  describe("close box");
  PostMessageA(console_.window, WM_CLOSE, 0, 0);
  return true;
}

bool HostileRun::sizeWindow(HWND window, const char* name) {
  const SIZE size = RandomSize(random_);
  const int x = random_.between(-60, 400);
  const int y = random_.between(-60, 300);
  describe(std::string(name) + " to " + std::to_string(size.cx) + "x" + std::to_string(size.cy) +
           " at " + std::to_string(x) + "," + std::to_string(y));
  // Asynchronous, so that a program that stopped answering cannot hold the run.
  SetWindowPos(window, nullptr, x, y, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
  return true;
}

bool HostileRun::changeFrameState() {
  struct State {
    const char* name;
    int show;
  };
  constexpr State kStates[] = {{"minimise", SW_MINIMIZE},
                               {"restore", SW_RESTORE},
                               {"maximise", SW_MAXIMIZE},
                               {"show normal", SW_SHOWNORMAL}};
  const State& state = random_.pick(kStates);
  describe(state.name);
  ShowWindowAsync(app_.frame(), state.show);
  return true;
}

bool HostileRun::openAndCloseDialog() {
  struct Dialog {
    const char* name;
    int control;  // a control only this dialog has
  };
  constexpr Dialog kDialogs[] = {{"Options", kOptionsModeButton},
                                 {"Help", kHelpText},
                                 {"About", kAboutWebButton}};
  const std::uint32_t which = random_.below(3);
  const Dialog& dialog = kDialogs[which];
  const bool byButton = which == 0 && random_.percent(50);
  const int closeWith = random_.percent(50) ? IDOK : IDCANCEL;
  describe(std::string(dialog.name) + (byButton ? " by button" : " by menu") + ", closed with " +
           (closeWith == IDOK ? "OK" : "Cancel"));
  // A user reaches the menu and the panel of a restored frame only.
  if (!restoreIfMinimised()) return false;
  if (byButton)
    app_.button(kOptionsButton);
  else
    app_.menu(which == 0 ? menu::kOptions : which == 1 ? menu::kHelp : menu::kAbout);

  HWND shown = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : TopLevelWindows(app_.processId(), kDialogClass))
          if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == app_.frame() &&
              GetDlgItem(window, dialog.control))
            shown = window;
        return shown != nullptr;
      },
      kShowMs);
  if (!shown) return fail(std::string("the ") + dialog.name + " dialog did not show within 5 s");
  if (which == 0 && random_.percent(50)) {
    const DrawingChoice chosen = chooseDrawing(shown);
    if (closeWith == IDOK) drawing_ = chosen;
  }
  PostMessageA(shown, WM_COMMAND, MAKEWPARAM(closeWith, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(shown, closeWith)));
  if (!WaitUntil([&] { return !IsWindow(shown); }, kShowMs))
    return fail(std::string("the ") + dialog.name + " dialog did not close within 5 s");
  return true;
}

HostileRun::DrawingChoice HostileRun::chooseDrawing(HWND dialog) {
  constexpr int kLineWidth = 1110, kSmoothCurves = 1111, kBreakAtJumps = 1112, kMinorGrid = 1113;
  DrawingChoice chosen{random_.between(1, 3), random_.percent(50), random_.percent(50), random_.percent(50)};
  SendMessageA(GetDlgItem(dialog, kLineWidth), CB_SETCURSEL, chosen.lineWidth - 1, 0);
  for (const auto& [id, on] : {std::pair{kSmoothCurves, chosen.smoothCurves}, std::pair{kBreakAtJumps, chosen.breakAtJumps},
                               std::pair{kMinorGrid, chosen.minorGrid}})
    SendMessageA(GetDlgItem(dialog, id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  describe("drawing: width " + std::to_string(chosen.lineWidth) + (chosen.smoothCurves ? ", smooth" : "") +
           (chosen.breakAtJumps ? ", break" : "") + (chosen.minorGrid ? ", minor grid" : ""));
  return chosen;
}

bool HostileRun::pressKeys() {
  struct Keys {
    const char* name;
    char key;
    WORD modifier;
    const char* traceLine;
    bool menuItems = false;  // the accelerator's command is a menu item's
  };
  constexpr Keys kKeys[] = {{"Ctrl+T", 'T', VK_CONTROL, "Plot"},
                            {"Ctrl+I", 'I', VK_CONTROL, "ToggleImmediate"},
                            {"Alt++", '+', VK_MENU, "ZoomIn"},
                            {"Alt+-", '-', VK_MENU, "ZoomOut"},
                            {"Ctrl+R", 'R', VK_CONTROL, "ResetView", true}};
  const Keys& keys = random_.pick(kKeys);
  describe(keys.name);
  if (!restoreIfMinimised()) return false;
  if (!BringToFront(app_.frame())) {
    ++keysWithoutForeground_;
    return true;
  }
  // A button pressed without its release (a stray right-button press starts a zoom box) leaves the
  // mouse captured, and while it is, the system delivers no accelerator of a menu item.
  if (keys.menuItems && MouseCaptured()) {
    ++keysWhileCaptured_;
    return true;
  }
  plotted_ = std::string(keys.traceLine) == "Plot";
  const std::size_t from = app_.trace().size();
  if (keys.modifier == VK_MENU)
    TypeChar(keys.key, {VK_MENU});
  else
    PressKey(static_cast<WORD>(keys.key), {VK_CONTROL});
  if (!app_.trace().waitForLine(keys.traceLine, from, kShowMs))
    return fail(std::string("the keys did not run ") + keys.traceLine + " within 5 s");
  return true;
}

bool HostileRun::MouseCaptured() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(app_.frame(), nullptr), &info) && info.hwndCapture;
}

bool HostileRun::strayMouse() {
  struct Stray {
    const char* name;
    UINT message;
    WPARAM keys;
  };
  constexpr Stray kStrays[] = {{"move without a button", WM_MOUSEMOVE, 0},
                               {"right button down", WM_RBUTTONDOWN, MK_RBUTTON},
                               {"right button up", WM_RBUTTONUP, 0},
                               {"left button up without a press", WM_LBUTTONUP, 0}};
  const Stray& stray = random_.pick(kStrays);
  const POINT at = PointOnGraph(random_, app_.graphSize());
  describe(std::string(stray.name) + " at " + Describe(at));
  postToGraph(stray.message, stray.keys, at);
  return true;
}

// Trace on or off by the menu or F3's command, then keys posted to the graph as the graph takes
// them in trace (arrows, Home, End, Esc), now and then with Shift held for real.
bool HostileRun::traceKeys() {
  constexpr WPARAM kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_ESCAPE, VK_LEFT, VK_RIGHT};
  const bool toggle = random_.percent(40);
  const int presses = random_.between(1, 12);
  describe((toggle ? std::string("toggled, ") : std::string()) + std::to_string(presses) + " keys");
  if (toggle) app_.menu(menu::kTrace);
  HWND graph = app_.control(control::kGraph);
  for (int n = 0; n < presses; ++n) {
    const WPARAM key = random_.pick(kKeys);
    PostMessageA(graph, WM_KEYDOWN, key, 1);
    PostMessageA(graph, WM_KEYUP, key, 0xC0000001);
  }
  return true;
}

// A press and release at one pixel: the trace starts on the nearest curve there.
bool HostileRun::clickGraph() {
  const POINT at = PointOnGraph(random_, app_.graphSize());
  describe("at " + Describe(at));
  postToGraph(WM_LBUTTONDOWN, MK_LBUTTON, at);
  postToGraph(WM_LBUTTONUP, 0, at);
  return true;
}

bool HostileRun::toggleGrid() {
  describe("by menu");
  app_.menu(menu::kGrid);
  return true;
}

// Shown or hidden by the menu or Ctrl+K's command, or closed by its close box.
bool HostileRun::keyPointsWindow() {
  const std::uint32_t way = random_.below(3);
  describe(way == 0 ? "by menu" : way == 1 ? "by accelerator" : "close box");
  if (way == 0) app_.menu(menu::kKeyPoints);
  if (way == 1) app_.accelerator(menu::kKeyPoints);
  if (way == 2) PostMessageA(keyPoints_, WM_CLOSE, 0, 0);
  return true;
}

// A chip clicked (whether its slot shows one in the mode or not), or Ctrl+1 to Ctrl+8's command.
bool HostileRun::toggleCurve() {
  const int slot = static_cast<int>(random_.below(8));
  if (random_.percent(50)) {
    describe("accelerator of curve " + std::to_string(slot + 1));
    app_.accelerator(accelerator::kCurve1 + slot);
    return true;
  }
  describe("chip " + std::to_string(chip::kFirst + slot) + " clicked");
  HWND chip = app_.control(chip::kFirst + slot);
  PostMessageA(chip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageA(chip, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  return true;
}

// Shown or hidden by the menu, or closed by its close box.
bool HostileRun::variablesWindow() {
  const bool byMenu = random_.percent(70);
  describe(byMenu ? "by menu" : "close box");
  if (byMenu) app_.menu(menu::kVariables);
  else PostMessageA(variables_, WM_CLOSE, 0, 0);
  return true;
}

HWND HostileRun::variableRowControl(int part) {
  if (!IsWindowVisible(variables_)) return nullptr;
  int rows = 0;
  while (GetDlgItem(variables_, variables::kFirstRowId + variables::kRowIdStep * rows + variables::kName)) ++rows;
  if (rows == 0) return nullptr;
  const int row = static_cast<int>(random_.below(static_cast<std::uint32_t>(rows)));
  return GetDlgItem(variables_, variables::kFirstRowId + variables::kRowIdStep * row + part);
}

// The slider's keys, or a drag of its thumb that may run far off, as the slider gets them.
bool HostileRun::moveSlider() {
  HWND slider = variableRowControl(variables::kSlider);
  if (!slider) {
    describe("no row shows");
    return true;
  }
  RECT area{};
  GetClientRect(slider, &area);
  if (random_.percent(50)) {
    constexpr WPARAM kKeys[] = {VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_UP, VK_DOWN};
    const WPARAM key = random_.pick(kKeys);
    const int presses = random_.between(1, 20);
    describe(std::to_string(presses) + " presses of key " + std::to_string(key) + " on " + std::to_string(GetDlgCtrlID(slider)));
    for (int n = 0; n < presses; ++n) {
      PostMessageA(slider, WM_KEYDOWN, key, 1);
      PostMessageA(slider, WM_KEYUP, key, 0xC0000001);
    }
    return true;
  }
  const SIZE size{std::max(1L, area.right), std::max(1L, area.bottom)};
  const POINT from = PointOnGraph(random_, size);
  describe("drag on " + std::to_string(GetDlgCtrlID(slider)) + " from " + Describe(from));
  PostMessageA(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  for (int moves = random_.between(1, 8); moves > 0; --moves) {
    const POINT to = PointWhileCaptured(random_, size);
    PostMessageA(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(to.x), static_cast<WORD>(to.y)));
  }
  PostMessageA(slider, WM_LBUTTONUP, 0, MAKELPARAM(from.x, from.y));
  return true;
}

// A row's Play pressed: it starts or stops sweeping, and goes on under the actions that follow.
bool HostileRun::togglePlay() {
  HWND play = variableRowControl(variables::kPlay);
  if (!play) {
    describe("no row shows");
    return true;
  }
  describe("button " + std::to_string(GetDlgCtrlID(play)));
  PostMessageA(variables_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(play), BN_CLICKED), reinterpret_cast<LPARAM>(play));
  return true;
}

// A hostile text typed into a row's value, Min or Max field, which then loses the focus.
bool HostileRun::typeVariableField() {
  const int part = random_.pick({variables::kValue, variables::kMin, variables::kMax});
  HWND field = variableRowControl(part);
  if (!field) {
    describe("no row shows");
    return true;
  }
  const std::string text = random_.percent(60) ? HostileNumber(random_) : HostileEquation(random_, "a");
  describe("field " + std::to_string(GetDlgCtrlID(field)) + " := " + Printable(text));
  if (!setText(field, text)) return false;
  PostMessageA(field, EM_SETMODIFY, TRUE, 0);
  PostMessageA(variables_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(field), EN_KILLFOCUS), reinterpret_cast<LPARAM>(field));
  return true;
}

// A wheel turn over the graph or beside it: whole notches, parts of one, several at once and the
// extremes of the message, sent to the graph (the window under the pointer), to a field (the
// focused window, as earlier systems do), or turned for real.
bool HostileRun::turnWheel() {
  const SIZE graph = app_.graphSize();
  const POINT at = random_.percent(85) ? PointOnGraph(random_, graph) : PointWhileCaptured(random_, graph);
  const std::uint32_t kind = random_.below(100);
  int delta = kind < 50 ? 120 : kind < 70 ? random_.between(1, 119) : kind < 85 ? 120 * random_.between(2, 5)
              : kind < 95 ? random_.between(121, 1000) : 32767;
  if (random_.percent(50)) delta = kind < 95 ? -delta : -32768;
  POINT screen = at;
  ClientToScreen(app_.control(control::kGraph), &screen);
  const std::uint32_t way = random_.below(100);
  const LPARAM where = MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y));
  const WPARAM turn = MAKEWPARAM(0, static_cast<WORD>(delta));
  // A real turn only where the graph shows, so that its trace line marks when it was handled:
  // real input comes in behind the posted fence.
  if (way < 15 && !IsIconic(app_.frame()) && BringToFront(app_.frame()) &&
      WindowFromPoint(screen) == app_.control(control::kGraph)) {
    describe("real turn of " + std::to_string(delta) + " at " + Describe(at));
    const std::size_t from = app_.trace().size();
    TurnWheelAt(screen, delta);
    ParkCursor();  // off the graph again, so that it cannot add moves to a later drag
    if (!app_.trace().waitForLine("WheelZoom", from, kHandledMs))
      return fail("the real wheel turn over the graph was not handled within 10 s");
  } else if (way < 40) {
    const int field = field::kEquations[random_.below(static_cast<std::uint32_t>(field::kEquations.size()))];
    describe("turn of " + std::to_string(delta) + " at " + Describe(at) + " sent to field " +
             std::to_string(field));
    PostMessageA(app_.control(field), WM_MOUSEWHEEL, turn, where);
  } else {
    describe("turn of " + std::to_string(delta) + " at " + Describe(at) + " sent to the graph");
    PostMessageA(app_.control(control::kGraph), WM_MOUSEWHEEL, turn, where);
  }
  return true;
}

// A box dragged with the right button, or with the left one after Zoom Box; now and then cancelled
// by Esc on the way, or too small to zoom.
bool HostileRun::zoomBox() {
  const SIZE graph = app_.graphSize();
  const bool armed = random_.percent(30);
  const UINT down = armed ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, up = armed ? WM_LBUTTONUP : WM_RBUTTONUP;
  const WPARAM held = armed ? MK_LBUTTON : MK_RBUTTON;
  POINT at = PointOnGraph(random_, graph);
  std::string path = Describe(at);
  if (armed) app_.menu(menu::kZoomBox);
  postToGraph(down, held, at);
  const bool tiny = random_.percent(20);
  for (int moves = random_.between(0, 5); moves > 0; --moves) {
    at = tiny ? POINT{at.x + random_.between(-2, 2), at.y + random_.between(-2, 2)} : PointWhileCaptured(random_, graph);
    path += ' ' + Describe(at);
    postToGraph(WM_MOUSEMOVE, held, at);
  }
  const bool escape = random_.percent(20);
  if (escape) {
    PostMessageA(app_.control(control::kGraph), WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(app_.control(control::kGraph), WM_KEYUP, VK_ESCAPE, 0xC0000001);
  }
  postToGraph(up, 0, at);
  describe(std::string(armed ? "armed, left button " : "right button ") + path + (escape ? ", Esc" : ""));
  return true;
}

// Zoom Fit, Equal Scale, or a step back or forward through the views, by menu or accelerator.
bool HostileRun::viewTool() {
  constexpr CommandRoute kTools[] = {{"fit", menu::kZoomFit, menu::kZoomFit, 0},
                                     {"equal scale", menu::kEqualScale, menu::kEqualScale, 0},
                                     {"previous view", menu::kPreviousView, menu::kPreviousView, 0},
                                     {"next view", menu::kNextView, menu::kNextView, 0}};
  const CommandRoute& tool = random_.pick(kTools);
  const std::uint32_t way = random_.below(2);
  const int times = random_.percent(80) ? 1 : random_.between(5, 60);
  describe(std::string(tool.name) + " x" + std::to_string(times) + " by " + WayName(way));
  for (int n = 0; n < times; ++n) Deliver(app_, tool, way);
  return true;
}

bool HostileRun::resetView() {
  const bool byMenu = random_.percent(50);
  describe(byMenu ? "by menu" : "by accelerator");
  byMenu ? app_.menu(menu::kResetView) : app_.accelerator(menu::kResetView);
  return true;
}

// Up, Down and Esc in the console's input line, then now and then Enter: with the console in
// front (for real or posted, where Esc clears), or posted to the hidden console's input.
bool HostileRun::recallConsoleLines() {
  constexpr WORD kKeys[] = {VK_UP, VK_UP, VK_DOWN, VK_ESCAPE};
  std::vector<WORD> keys(random_.between(1, 8));
  for (WORD& key : keys) key = random_.pick(kKeys);
  // Ctrl+R, a menu item's accelerator, reaches a restored frame only.
  if (!restoreIfMinimised()) return false;
  const bool inFront = IsWindowVisible(console_.window) && BringToFront(console_.window);
  const bool real = inFront && random_.percent(50);
  const bool enter = random_.percent(30);
  describe(std::to_string(keys.size()) + (real ? " real keys and Ctrl+R" : " posted keys") +
           (inFront ? "" : " to the hidden console") + (enter ? ", then Enter" : ""));
  const std::string before = TextOf(console_.input);
  for (WORD key : keys) {
    if (real) {
      PressKey(key);
    } else {
      PostMessageA(console_.input, WM_KEYDOWN, key, 1);
      PostMessageA(console_.input, WM_KEYUP, key, 0xC0000001);
    }
  }
  // Input is taken in order, so a real Ctrl+R (Reset View) behind the real keys marks when they
  // have been handled, as the posted fence does for posted ones. Only then is the input read: a
  // text read while it changes may come cut.
  if (real) {
    const std::size_t from = app_.trace().size();
    PressKey('R', {VK_CONTROL});
    if (!app_.trace().waitForLine("ResetView", from, kHandledMs))
      return fail("the real keys were not handled within 10 s; " + programState());
  }
  if (!handled() || !inputIsRecallable(before)) return false;
  if (!enter) return true;
  const std::string entered = TextOf(console_.input).substr(0, kLineTextLimit);
  if (!IsBlankText(entered)) consoleLines_.push_back(entered);
  PostMessageA(console_.dialog, WM_COMMAND, MAKEWPARAM(kConsoleEnter, BN_CLICKED),
               reinterpret_cast<LPARAM>(console_.enter));
  return true;
}

bool HostileRun::inputIsRecallable(const std::string& before) {
  const std::string shown = TextOf(console_.input);
  if (shown == before || shown.empty() ||
      std::find(consoleLines_.begin(), consoleLines_.end(), shown) != consoleLines_.end())
    return true;
  return fail("the console's input shows " + Printable(shown) + ", which was never entered");
}

bool HostileRun::handled() {
  const std::size_t from = app_.trace().size();
  PostMessageA(app_.panel(), WM_KEYDOWN, kFenceKey, 0);
  if (!app_.trace().waitForLine(kFenceLine, from, kHandledMs))
    return fail("the action was not handled within 10 s; " + programState() + shownWindows());
  return true;
}

bool HostileRun::settle() {
  // Right away, while the action's messages may still be queued, and once they are all handled.
  if (!frameAnswers()) return false;
  if (!handled()) return false;
  if (!frameAnswers()) return false;
  if (!app_.running()) return fail(programState());
  return answerBoxes();
}

bool HostileRun::frameAnswers() {
  const unsigned long long begin = NowMs();
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(app_.frame(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &answer))
    return fail("the frame did not answer a message within 1 s; " + programState());
  slowestAnswerMs_ = std::max(slowestAnswerMs_, NowMs() - begin);
  return true;
}

bool HostileRun::answerBoxes() {
  bool warned = false;
  for (HWND window : WindowsOf(app_.processId())) {
    const HWND own[] = {app_.frame(), console_.window, keyPoints_, variables_, valueTable_};
    if (std::find(std::begin(own), std::end(own), window) != std::end(own)) continue;
    if (ClassNameOf(window) != kDialogClass) {
      // The system's own hidden helper windows are no concern; anything shown is.
      if (IsWindowVisible(window)) return fail("an unexpected window shows: " + Describe(window));
      continue;
    }
    // A box whose modal loop has just begun shows as soon as that loop is idle.
    if (!WaitUntil([&] { return !IsWindow(window) || IsWindowVisible(window); }, kShowMs))
      return fail("a dialog stays hidden: " + Describe(window));
    if (!IsWindow(window)) continue;
    if (!GetDlgItem(window, kMessageTextId))
      return fail("an unexpected dialog shows: " + Describe(window));
    const MessageBoxWindow box(window);
    const ExpectedBox* warning = plotted_ ? PlotWarning(box) : nullptr;
    if (!warning)
      return fail("an unexpected message box \"" + box.caption() + "\": " + Printable(box.text()));
    ++boxes_[std::string(warning->caption) + " / " + warning->text];
    warned = true;
    if (!box.pressOk()) return fail("the box \"" + box.caption() + "\" did not close on OK");
  }
  if (plotted_ && !warned) ++plotsDrawn_;
  return true;
}

bool HostileRun::restoreIfMinimised() {
  if (!IsIconic(app_.frame())) return true;
  ShowWindowAsync(app_.frame(), SW_RESTORE);
  if (WaitUntil([&] { return !IsIconic(app_.frame()); }, kShowMs)) return true;
  return fail("the minimised frame was not restored within 5 s; " + programState());
}

bool HostileRun::setText(HWND window, const std::string& text) {
  if (SetTextOf(window, text)) return true;
  return fail("the text was not taken within 5 s; " + programState());
}

void HostileRun::postToGraph(UINT message, WPARAM keys, POINT at) const {
  PostMessageA(app_.control(control::kGraph), message, keys,
               MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
}

void HostileRun::describe(const std::string& action) { action_ += action; }

bool HostileRun::fail(const std::string& why) {
  failure_ = why;
  return false;
}

std::string HostileRun::programState() const {
  if (app_.running()) return "the program still runs";
  const auto code = app_.waitForExit();
  return code ? "the program has ended with exit code " + std::to_string(*code)
              : "the program has ended";
}

std::string HostileRun::shownWindows() const {
  std::string shown;
  for (HWND window : WindowsOf(app_.processId()))
    if (IsWindowVisible(window)) shown += "\n  shown: " + Describe(window);
  return shown;
}

std::string HostileRun::recentActions() const {
  std::string lines;
  for (const std::string& action : recent_) lines += "  " + action + "\n";
  return lines;
}

std::string HostileRun::summary() const {
  std::ostringstream out;
  out << "actions (count, ms in all):";
  for (const auto& [name, tally] : tallies_)
    out << " " << name << " " << tally.count << ", " << tally.ms << ";";
  const auto lines = app_.trace().lines();
  out << "\nplots that drew: " << plotsDrawn_
      << "; redraws in all: " << std::count(lines.begin(), lines.end(), "Replot");
  out << "\nboxes answered with OK:";
  if (boxes_.empty()) out << " none";
  for (const auto& [box, count] : boxes_) out << " \"" << box << "\" " << count << ";";
  out << "\nkey presses skipped for want of the foreground: " << keysWithoutForeground_
      << "; menu items' keys skipped while the mouse was captured: " << keysWhileCaptured_;
  out << "\nslowest answer of the frame: " << slowestAnswerMs_ << " ms";
  out << "\nslowest action: " << slowestMs_ << " ms, " << slowest_;
  return out.str();
}

}  // namespace corvane::e2e
