#pragma once
// Finding and reading windows of another process. Texts go through WM_GETTEXT/WM_SETTEXT, which
// are carried across processes (GetWindowText is not, for edit controls).
#include <windows.h>

#include <string>
#include <vector>

namespace corvane::e2e {

// Visible and hidden top-level windows of processId with that class (and title, when given).
std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className);
HWND FindTopLevelWindow(DWORD processId, const std::string& className, const std::string& title);

std::vector<HWND> ChildWindows(HWND parent);
std::string ClassNameOf(HWND window);
std::string TextOf(HWND window);
bool SetTextOf(HWND window, const std::string& text);
// The texts of a combo box's items; Wine carries them to another process in their wide form only.
std::vector<std::string> ComboBoxItems(HWND combo);

// The control that holds the keyboard focus in the window's thread; null when none does.
HWND FocusInThreadOf(HWND window);

// The window's rectangle in the client coordinates of reference (the screen when null).
RECT RectIn(HWND window, HWND reference);
// The client area in screen coordinates.
RECT ClientOnScreen(HWND window);
// The smallest size a top-level window lets the system give it: its answer to WM_GETMINMAXINFO
// (which the system carries across processes) when asked with the system's own minimum.
SIZE SmallestTrackSize(HWND window);

inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }
std::string Describe(const RECT& r);

}  // namespace corvane::e2e
