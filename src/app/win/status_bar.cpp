// The status bar at the bottom of the frame: part 0 the coordinates under the pointer, part 1
// the trace readout, part 2 the angle unit.
#include "app/win/application.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "graph/readout_text.h"
#include "resource_ids.h"

namespace corvane {

bool Application::CreateStatusBar() {
  statusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                              0, 0, frame, reinterpret_cast<HMENU>(IDC_STATUS_BAR), instance, nullptr);
  return statusBar != nullptr;
}

namespace {

// As wide as the coordinates get in ordinary views, whose decimals tell pixels apart.
constexpr const char* kWidestCoordinates = "x = -88.888888   y = -88.888888";
constexpr const char* kRadians = "RAD";
constexpr const char* kDegrees = "DEG";

// What the text needs in the bar's font, with room for the part's borders either side.
int PartWidth(HWND bar, const char* widest) {
  HDC dc = GetDC(bar);
  if (!dc) return 0;
  const auto font = reinterpret_cast<HFONT>(SendMessageA(bar, WM_GETFONT, 0, 0));
  const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
  SIZE text{};
  GetTextExtentPoint32A(dc, widest, lstrlenA(widest), &text);
  const int borders = 4 * GetSystemMetrics(SM_CXEDGE) + text.cy / 2;
  if (previous) SelectObject(dc, previous);
  ReleaseDC(bar, dc);
  return text.cx + borders;
}

}  // namespace

// The bar places itself along the frame's bottom edge when told of a size change.
int Application::LayOutStatusBar() {
  if (!statusBar) return 0;
  SendMessageA(statusBar, WM_SIZE, 0, 0);
  RECT bar{};
  GetWindowRect(statusBar, &bar);
  // The last part holds the size grip too.
  const int unitWidth = std::max(PartWidth(statusBar, kRadians), PartWidth(statusBar, kDegrees)) +
                        GetSystemMetrics(SM_CXVSCROLL);
  const StatusBarParts parts =
      StatusBarPartEdges(bar.right - bar.left, PartWidth(statusBar, kWidestCoordinates), unitWidth);
  const int edges[] = {parts.coordinatesRight, parts.readoutRight, parts.unitRight};
  SendMessageA(statusBar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
  ShowAngleUnit();
  return bar.bottom - bar.top;
}

// The core's texts are UTF-8 (the integral's readout begins with U+222B); the bar takes them as
// UTF-16, so they show whatever the system's ANSI code page.
void Application::SetStatusText(StatusPart part, const std::string& text) {
  if (!statusBar) return;
  const int length = static_cast<int>(text.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
  SendMessageW(statusBar, SB_SETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(wide.c_str()));
}

void Application::ShowAngleUnit() {
  SetStatusText(StatusPart::AngleUnit, graphState.options.angleUnit == AngleUnit::Degrees ? kDegrees : kRadians);
}

void Application::ShowPointerCoordinates(int x, int y) {
  const Canvas& surface = graphState.canvas();
  const bool overGraph = x >= 0 && y >= 0 && x < surface.width() && y < surface.height();
  SetStatusText(StatusPart::Coordinates, overGraph ? PointerReadout(graphState, x, y) : "");
}

void Application::RefreshPointerCoordinates() {
  POINT pointer{};
  if (!graph || !GetCursorPos(&pointer) || WindowFromPoint(pointer) != graph) return;
  ScreenToClient(graph, &pointer);
  ShowPointerCoordinates(pointer.x, pointer.y);
}

}  // namespace corvane
