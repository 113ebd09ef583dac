/*
 * Collects the work area, the frame, its client area and the left column as screen rectangles and
 * has ToolWindowRect choose a place from them. The other functions build on ToolWindowPlace, which
 * reads the frame afresh at each call.
 */
#include "app/win/tool_window_place.h"

#include "app/win/application.h"
#include "app/win/work_area.h"
#include "settings/tool_window_rules.h"

namespace corvane {
namespace {

ScreenRect ScreenRectOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

// The panel fills the client area above the status bar; the left column ends where the graph's
// margin does.
RECT ToolWindowPlace(const Application& app, Extent size) {
  RECT frame{};
  GetWindowRect(app.frame, &frame);
  RECT client{};
  GetClientRect(app.frame, &client);
  // With a count of 2 the rectangle is mapped as its two corner points, from client to screen
  // coordinates, to match the other rectangles.
  MapWindowPoints(app.frame, nullptr, reinterpret_cast<POINT*>(&client), 2);
  if (app.panelMeasures) client.bottom -= app.panelMeasures->statusBarHeight;
  RECT leftColumn = client;
  if (app.graphMargins) leftColumn.right = client.left + app.graphMargins->left;
  const ScreenRect place = ToolWindowRect(
      {ScreenRectOf(WorkAreaOf(app.frame)), ScreenRectOf(frame), ScreenRectOf(client), ScreenRectOf(leftColumn)}, size);
  return {place.left, place.top, place.right, place.bottom};
}

RECT ToolWindowNormalRect(const Application& app, Extent size) {
  RECT place = ToolWindowPlace(app, size);
  const RECT area = WorkAreaOrScreen();
  // With a work area whose top is at 40, a screen top of 100 becomes 60.
  OffsetRect(&place, -area.left, -area.top);
  return place;
}

void PlaceToolWindow(const Application& app, HWND tool, Extent size) {
  const RECT place = ToolWindowPlace(app, size);
  SetWindowPos(tool, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowToolWindowBesideFrame(const Application& app, HWND tool) {
  RECT frame{};
  GetWindowRect(app.frame, &frame);
  RECT current{};
  GetWindowRect(tool, &current);
  // The width must be read from the tool window before it is moved; only the height comes from the
  // frame.
  PlaceToolWindow(app, tool, {current.right - current.left, frame.bottom - frame.top});
  ShowWindow(tool, SW_SHOWNA);
}

}  // namespace corvane
