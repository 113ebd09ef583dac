#pragma once
// What the drop probe inside the program is asked: to drop files on a window as the shell does,
// with a WM_DROPFILES whose handle lives in the program's own memory.
#include <windows.h>

namespace corvane::e2e {

struct DropRequest {
  HWND window;
  POINT point;       // in the window's client area
  char files[2048];  // each name ended by a zero, the list by one more
};

inline constexpr const char* kDropProbeDll = "e2e_drop_probe.dll";
inline constexpr const char* kDropEntry = "DropFilesOnWindow";

}  // namespace corvane::e2e
