#pragma once
// The Immediate window of a running program, driven and read the way a user meets it.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/corvane_app.h"
#include "harness/image.h"

namespace corvane::e2e {

// One history entry as it should be drawn: the line as typed, its value row below it.
struct ShownLine {
  std::string text;
  std::string result;
};

class ConsoleWindow {
 public:
  // Finds the console of app's process (it exists, hidden, from start-up on).
  explicit ConsoleWindow(const CorvaneApp& app);

  // Empty when all the windows were found; otherwise which one is missing.
  const std::string& failure() const { return failure_; }
  HWND window() const { return window_; }
  HWND dialog() const { return dialog_; }
  HWND input() const { return input_; }
  HWND history() const { return history_; }
  HWND enterButton() const { return enter_; }

  // The window of the console's thread that has the keyboard focus.
  HWND focused() const;
  bool visible() const { return IsWindowVisible(window_) != FALSE; }
  bool waitVisible(bool visible) const;
  // Real Ctrl+I with the console in the foreground.
  bool pressCtrlWhileInFront(WORD key) const;

  // Types text into the input edit with real keys, without entering it, and waits until the
  // edit shows it.
  bool typeInput(const std::string& text) const;
  // Types nothing: puts line into the input edit, then presses Enter with the console in front
  // and waits until the input has been taken.
  bool enterWithKey(const std::string& line) const;
  // Puts line into the input edit and clicks "Enter" (returns once the click is handled).
  bool enterWithButton(const std::string& line) const;

  // The history control's height of one row (the input edit's window height).
  int rowHeight() const;
  SIZE historySize() const;
  Image historyImage() const;
  // Waits until the history control shows exactly these entries, newest first, pixel for pixel.
  testing::AssertionResult shows(const std::vector<ShownLine>& newestFirst) const;
  // Moves and sizes the console window (outer size).
  bool place(int left, int top, int width, int height) const;
  // Sizes the console so that its history control is historyHeight pixels high.
  bool sizeHistoryTo(int width, int historyHeight) const;

 private:
  HWND window_ = nullptr;
  HWND dialog_ = nullptr;
  HWND input_ = nullptr;
  HWND history_ = nullptr;
  HWND enter_ = nullptr;
  std::string failure_;
};

// The history as it must look: a white control, two rows per entry from the bottom up, the text
// in black and the value in pure blue, drawn with the default font of a fresh device context.
Image RenderHistory(SIZE size, int rowHeight, const std::vector<ShownLine>& newestFirst);

}  // namespace corvane::e2e
