/*
 * Asks the system for the usable desktop rectangle, falling back from the window's monitor to the
 * primary work area and then to the whole primary screen.
 */
#include "app/win/work_area.h"

namespace corvane {

std::optional<RECT> QueryWorkArea() {
  RECT area{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) return std::nullopt;
  return area;
}

RECT WorkAreaOrScreen() {
  return QueryWorkArea().value_or(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  // GetMonitorInfoA fails unless the size is set first.
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return monitor.rcWork;
  return WorkAreaOrScreen();
}

}  // namespace corvane
