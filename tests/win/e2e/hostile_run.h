#pragma once
// Random but valid user actions against one running program. After every action the run makes
// sure the program has handled it, that the frame answers a message within a second, that the
// program still runs, and that no window of it shows but the warnings a plot may give, which it
// answers with OK.
#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "e2e/hostile_texts.h"
#include "graph/graph_options.h"
#include "harness/corvane_app.h"

namespace corvane::e2e {

// The Immediate window as the run drives it: typed lines entered with its "Enter" button.
struct ConsoleHandles {
  HWND window = nullptr;
  HWND dialog = nullptr;
  HWND input = nullptr;
  HWND enter = nullptr;
};
ConsoleHandles FindConsole(DWORD processId);

class HostileRun {
 public:
  HostileRun(CorvaneApp& app, std::uint32_t seed);

  // Empty when the Immediate window and its controls were found.
  const std::string& setupFailure() const { return failure_; }

  // Draws the next action from the seed and performs it as action number index. False when the
  // program failed it; failure() says how, recentActions() what led there.
  bool step(int index);
  const std::string& failure() const { return failure_; }
  std::string recentActions() const;

  // The graph mode the last mode command chose (0 at the start).
  int mode() const { return mode_; }
  // The drawing options the Options dialog was last left with by OK.
  struct DrawingChoice {
    int lineWidth = 1;
    bool smoothCurves = false, breakAtJumps = false, minorGrid = false;
    void applyTo(GraphOptions& options) const {
      options.lineWidth = lineWidth;
      options.smoothCurves = smoothCurves;
      options.breakAtJumps = breakAtJumps;
      options.minorGrid = minorGrid;
    }
  };
  const DrawingChoice& drawing() const { return drawing_; }
  HWND keyPoints() const { return keyPoints_; }
  HWND variables() const { return variables_; }
  HWND table() const { return valueTable_; }
  const ConsoleHandles& console() const { return console_; }
  // Actions and their time per kind, plots that drew, boxes answered, key presses that found no
  // foreground, the slowest answer to a message and the slowest action.
  std::string summary() const;

 private:
  enum class Kind {
    Equation, ClearEquations, Range, Plot, Zoom, Drag, Mode, ConsoleLine, ToggleConsole,
    CloseConsole, FrameSize, FrameState, ConsoleSize, Dialog, Keys, StrayMouse,
    Trace, GraphClick, Grid, KeyPoints,
    Wheel, ResetView, ConsoleRecall, ZoomBox, ViewTool,
    Chip, VariablesWindow, Slider, Play, VariableField, Integral, TableOfValues, TypedX
  };
  struct KindRow {
    Kind kind;
    const char* name;
    std::uint32_t weight;
  };
  static const KindRow kKinds[];

  const KindRow& drawKind();
  bool perform(Kind kind);
  bool typeEquation();
  bool clearEquations();
  bool typeRange();
  bool plot();
  bool zoom();
  bool drag();
  bool chooseMode();
  bool enterConsoleLine();
  bool toggleConsole();
  bool closeConsole();
  bool sizeWindow(HWND window, const char* name);
  bool changeFrameState();
  bool openAndCloseDialog();
  bool pressKeys();
  bool strayMouse();
  bool traceKeys();
  bool clickGraph();
  bool toggleGrid();
  bool keyPointsWindow();
  bool turnWheel();
  bool resetView();
  bool recallConsoleLines();
  bool zoomBox();
  bool viewTool();
  // hostile_calculus.cpp: the integral's dialog and Clear Integral, the Table of Values, the
  // trace's typed x.
  bool integral();
  bool tableOfValues();
  bool typedX();
  // In the shown Options dialog: a random line width and drawing switches.
  DrawingChoice chooseDrawing(HWND dialog);
  bool toggleCurve();
  bool variablesWindow();
  bool moveSlider();
  bool togglePlay();
  bool typeVariableField();
  // A control of a random row of the Variables window; null when it shows no row.
  HWND variableRowControl(int part);

  // Waits until every message of the action has been handled, then checks the program.
  bool settle();
  // Waits until everything posted to the program so far has been handled.
  bool handled();
  // The console's input line holds the text before the recall keys, nothing, or a line entered.
  bool inputIsRecallable(const std::string& before);
  bool frameAnswers();
  // The program's thread holds the mouse capture.
  bool MouseCaptured() const;
  bool answerBoxes();
  bool restoreIfMinimised();
  bool setText(HWND window, const std::string& text);
  void postToGraph(UINT message, WPARAM keys, POINT at) const;
  void describe(const std::string& action);
  bool fail(const std::string& why);
  std::string programState() const;
  std::string shownWindows() const;

  CorvaneApp& app_;
  Random random_;
  ConsoleHandles console_;
  HWND keyPoints_ = nullptr;  // the Key Points window, shown and hidden by the run
  HWND variables_ = nullptr;  // the Variables window, likewise
  HWND valueTable_ = nullptr;  // the Table of Values, likewise
  int mode_ = 0;
  DrawingChoice drawing_;
  bool plotted_ = false;  // the action ran the plot command, which may warn
  std::vector<std::string> consoleLines_;  // the lines entered, as the console keeps them
  std::string action_;
  std::string failure_;
  std::deque<std::string> recent_;
  struct Tally {
    int count = 0;
    unsigned long long ms = 0;
  };
  std::map<std::string, Tally> tallies_;
  std::map<std::string, int> boxes_;
  int keysWithoutForeground_ = 0;
  int keysWhileCaptured_ = 0;
  int plotsDrawn_ = 0;
  unsigned long long slowestMs_ = 0;
  unsigned long long slowestAnswerMs_ = 0;
  std::string slowest_;
};

}  // namespace corvane::e2e
