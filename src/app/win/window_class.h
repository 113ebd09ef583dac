#pragma once
// Registration of the program's window classes, which differ only in these few fields.
#include <windows.h>

namespace corvane {

struct WindowClassRow {
  const char* name;
  WNDPROC procedure;
  HICON icon = nullptr;
  HBRUSH background = nullptr;
  const char* menu = nullptr;
  int windowBytes = 0;  // extra bytes per window, for GetWindowLong
  UINT extraStyle = 0;  // class styles beyond the redraw ones (CS_DBLCLKS)
};

// Redrawn whole on any size change, with the arrow cursor; false when the system refuses it.
bool RegisterWindowClass(HINSTANCE instance, const WindowClassRow& row);

}  // namespace corvane
