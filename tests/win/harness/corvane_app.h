#pragma once
// One run of corvane.exe, driven the way a user drives it. A case usually needs only this:
//
//   CorvaneApp app;                       // clean preferences, started, frame shown
//   ASSERT_EQ(app.failure(), "");
//   app.setText(field::kEquations[0], "sin(x)");
//   auto lines = app.traceOf([&] { app.menu(menu::kPlot); });
//   CoreView core(app.graphSize());
//   core.graph().equationTexts[0] = "sin(x)";
//   EXPECT_TRUE(app.graphShows(core.render()));
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/app_process.h"
#include "harness/image.h"
#include "harness/menu_probe.h"
#include "harness/message_box.h"
#include "harness/remote_library.h"

namespace corvane::e2e {

// Whether a run starts from the defaults or from what the registry holds now.
enum class StoredPreferences { Cleared, Kept };

class CorvaneApp {
 public:
  // Deletes the stored preferences, starts the program (with the command line's arguments) and
  // waits until its frame and panel show.
  explicit CorvaneApp(StoredPreferences preferences = StoredPreferences::Cleared, const std::string& arguments = "");
  // Asks the program to close if it still runs; ends it when it does not stop in time.
  ~CorvaneApp();
  CorvaneApp(const CorvaneApp&) = delete;
  CorvaneApp& operator=(const CorvaneApp&) = delete;

  // Empty once the program runs with its windows shown; otherwise what went wrong.
  const std::string& failure() const { return failure_; }

  HWND frame() const { return frame_; }
  // The frame's title: the document's name and the product's.
  std::string caption() const;
  bool waitForCaption(const std::string& expected) const;
  HWND panel() const { return panel_; }
  HWND control(int id) const { return GetDlgItem(panel_, id); }
  DWORD processId() const { return process_->id(); }
  bool running() const { return process_ && process_->running(); }

  // Panel controls: field texts and labels, enabled state, place in the panel.
  bool setText(int id, const std::string& text) const;
  std::string text(int id) const;
  bool waitForText(int id, const std::string& text) const;
  bool enabled(int id) const;
  RECT rectInPanel(int id) const;

  // Commands as the menu, the accelerator table and the panel's buttons deliver them.
  void menu(int commandId) const;
  void accelerator(int commandId) const;
  void button(int id) const;

  // Real keyboard and mouse input; the frame is brought to the front first.
  bool pressKey(WORD key, std::initializer_list<WORD> modifiers = {}) const;
  bool typeChar(char c, std::initializer_list<WORD> modifiers = {}) const;
  bool typeText(const std::string& text) const;
  // Clicks into a control, which takes the keyboard focus.
  bool clickControl(int id) const;
  HWND focus() const;
  // Turns the mouse wheel with the cursor over the graph control's client pixel at.
  bool turnWheelOverGraph(POINT at, int delta) const;
  // A left-button drag inside the graph control, in its client pixels, delivered as the three
  // mouse messages; the real cursor is parked away so that it cannot add moves of its own.
  void dragInGraph(POINT from, POINT to) const;
  // The same drag in its parts, with either button: the press (once the program has seen the
  // real cursor leave), moves with the button held, the release.
  enum class Button { Left, Right };
  void pressInGraph(POINT at, Button button) const;
  void moveInGraph(POINT to, Button button) const;
  void releaseInGraph(POINT at, Button button) const;

  // The status bar along the frame's bottom and the text of one of its parts.
  HWND statusBar() const;
  std::string statusText(int part) const;
  // Waits until the part shows expected.
  bool waitForStatusText(int part, const std::string& expected) const;

  // The trace lines on standard output.
  TraceLog& trace() const { return process_->trace(); }
  // Runs action and returns the lines written from then until the output has gone quiet.
  std::vector<std::string> traceOf(const std::function<void()>& action) const;
  // The same for an action that may write no line at all: the lines written until the program has
  // handled what action sent its frame and the output has gone quiet.
  std::vector<std::string> settledTraceOf(const std::function<void()>& action) const;

  // The graph control: its client size (the canvas's size) and what the screen shows of it.
  SIZE graphSize() const;
  Image graphImage() const;
  Image controlImage(int id) const;
  // Waits until the graph control shows expected, pixel for pixel.
  testing::AssertionResult graphShows(const Image& expected) const;

  std::optional<MessageBoxWindow> waitForMessageBox(const std::string& caption) const;
  std::vector<MessageBoxWindow> openMessageBoxes() const;

  // The frame's menu item as the program sees it (MF_CHECKED, MF_GRAYED, ...), and its text.
  std::optional<UINT> menuState(int commandId);
  bool menuChecked(int commandId);
  std::optional<std::string> menuText(int commandId);

  // Drops the files on the frame's client point as the shell does; false when that failed.
  bool dropFiles(const std::vector<std::string>& paths, POINT point);

  // Sizes (and places) the frame from outside, as the user's drag does, then waits until the
  // program has caught up: the replot for the new size may come after the call returns.
  // placeFrame also activates it.
  bool resizeFrameBy(int dx, int dy) const;
  bool placeFrame(const RECT& place) const;
  Image frameImage() const;

  std::optional<DWORD> waitForExit() const;

 private:
  bool start();
  bool setFramePos(int left, int top, int width, int height, UINT flags) const;

  std::unique_ptr<AppProcess> process_;
  MenuProbe& probeMenus();

  std::unique_ptr<MenuProbe> menuProbe_;
  std::unique_ptr<RemoteLibrary> dropProbe_;
  HWND frame_ = nullptr;
  HWND panel_ = nullptr;
  std::string failure_;
};

}  // namespace corvane::e2e
