#pragma once
// The desktop's work area: the primary screen without the taskbar and docked bars.
#include <windows.h>

#include <optional>

namespace corvane {

// None when the system cannot tell.
std::optional<RECT> QueryWorkArea();

// The work area, or the whole primary screen when the system cannot tell.
RECT WorkAreaOrScreen();

// The work area of the monitor that holds most of window (the nearest one when none does).
RECT WorkAreaOf(HWND window);

}  // namespace corvane
