#pragma once
// What the screen tests check on every window: each control inside its window and its text not
// cut at the DPI, tool windows beside the frame, and the display's DPI for the programs started.
#include <windows.h>

#include <optional>
#include <string>

#include "harness/corvane_app.h"

namespace corvane::e2e {

// Sets the display's DPI for programs started from now on; the previous one comes back after.
class DisplayDpi {
 public:
  explicit DisplayDpi(DWORD dpi);
  ~DisplayDpi();
  DisplayDpi(const DisplayDpi&) = delete;
  DisplayDpi& operator=(const DisplayDpi&) = delete;

 private:
  std::optional<DWORD> previous_;
};

// Every visible child of window inside its client area, and its text (one line) not wider or
// taller than the control leaves room for, measured with the dialog font at dpi.
void ExpectLaidOut(HWND window, const std::string& what, int dpi);

// Chooses the menu command that shows a tool window and waits for it; null when none shows.
HWND ShowToolWindow(const CorvaneApp& app, int command, const char* windowClass, const char* title);

// A tool window lies inside the work area, and clear of the frame where the work area has the
// room beside it.
void ExpectBesideTheFrame(HWND tool, HWND frameWindow, const std::string& what);

}  // namespace corvane::e2e
