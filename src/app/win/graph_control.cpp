// The graph control: shows the canvas, turns left-button drags into pans, right-button drags into
// zoom boxes and clicks into the trace, and moves the trace cursor by the keys.
#include <cstdint>

#include "app/win/application.h"
#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "app/win/window_procs.h"

namespace corvane {
namespace {

// Signed: while the mouse is captured it may lie left of or above the control.
std::int32_t MouseX(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
std::int32_t MouseY(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

LRESULT OnPaint(HWND window, WPARAM, LPARAM) {
  const PaintScope paint(window);
  GetApplication().ShowGraph();
  return 0;
}

// Asks for WM_MOUSELEAVE, so the coordinates go when the pointer leaves the graph.
void WatchForLeave(HWND window) {
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
  TrackMouseEvent(&track);
}

LRESULT OnMouseMove(HWND window, WPARAM, LPARAM lParam) {
  Application& app = GetApplication();
  app.graphClick.move(MouseX(lParam), MouseY(lParam));
  if (app.zoomBox.active()) app.MoveZoomBox(MouseX(lParam), MouseY(lParam));
  app.graphState.Drag(MouseX(lParam), MouseY(lParam));
  app.ShowPointerCoordinates(MouseX(lParam), MouseY(lParam));
  WatchForLeave(window);
  return 0;
}

LRESULT OnMouseLeave(HWND, WPARAM, LPARAM) {
  GetApplication().SetStatusText(Application::StatusPart::Coordinates, "");
  return 0;
}

LRESULT OnLeftButtonDown(HWND, WPARAM, LPARAM lParam) {
  Application& app = GetApplication();
  if (app.zoomBox.active()) return 0;  // a right-button box is being drawn: no drag beside it
  if (app.zoomBox.armed()) {
    app.BeginZoomBox(MouseX(lParam), MouseY(lParam), ZoomBox::Button::Left);
    return 0;
  }
  app.graphClick.press(MouseX(lParam), MouseY(lParam));
  app.graphState.BeginDrag(MouseX(lParam), MouseY(lParam));
  return 0;
}

// The release ends the drag (and redraws) as always; a click also starts the trace there.
LRESULT OnLeftButtonUp(HWND, WPARAM, LPARAM lParam) {
  Application& app = GetApplication();
  if (app.zoomBox.active()) {
    if (app.zoomBox.button() == ZoomBox::Button::Left) app.EndZoomBox(MouseX(lParam), MouseY(lParam));
    return 0;
  }
  const bool click = app.graphClick.release(MouseX(lParam), MouseY(lParam));
  app.graphState.EndDrag(MouseX(lParam), MouseY(lParam));
  if (click) app.StartTraceAt(MouseX(lParam), MouseY(lParam));
  return 0;
}

// A right-button drag draws a zoom box, unless the left button already drags the view.
LRESULT OnRightButtonDown(HWND, WPARAM, LPARAM lParam) {
  Application& app = GetApplication();
  if (!app.graphState.dragging && !app.zoomBox.active())
    app.BeginZoomBox(MouseX(lParam), MouseY(lParam), ZoomBox::Button::Right);
  return 0;
}

LRESULT OnRightButtonUp(HWND, WPARAM, LPARAM lParam) {
  Application& app = GetApplication();
  if (app.zoomBox.active() && app.zoomBox.button() == ZoomBox::Button::Right)
    app.EndZoomBox(MouseX(lParam), MouseY(lParam));
  return 0;
}

// A crosshair while the next press draws a zoom box, and while one is drawn.
LRESULT OnSetCursor(HWND window, WPARAM wParam, LPARAM lParam) {
  const ZoomBox& box = GetApplication().zoomBox;
  if (LOWORD(lParam) != HTCLIENT || !(box.armed() || box.active()))
    return DefWindowProcA(window, WM_SETCURSOR, wParam, lParam);
  SetCursor(LoadCursorA(nullptr, IDC_CROSS));
  return TRUE;
}

// In trace the graph takes the arrow keys, the characters that open the input line, and Esc from
// the dialog keyboard handling.
LRESULT OnGetDlgCode(HWND, WPARAM, LPARAM lParam) {
  if (!GetApplication().traceCursor.active()) return 0;
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  const bool escape = message && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE;
  return DLGC_WANTARROWS | DLGC_WANTCHARS | (escape ? DLGC_WANTMESSAGE : 0);
}

struct TraceKey {
  WPARAM key;
  TraceStep plain;
  TraceStep shifted;
};

constexpr TraceKey kTraceKeys[] = {
    {VK_LEFT, TraceStep::Left, TraceStep::FarLeft},
    {VK_RIGHT, TraceStep::Right, TraceStep::FarRight},
    {VK_UP, TraceStep::PreviousCurve, TraceStep::PreviousCurve},
    {VK_DOWN, TraceStep::NextCurve, TraceStep::NextCurve},
    {VK_HOME, TraceStep::Home, TraceStep::Home},
    {VK_END, TraceStep::End, TraceStep::End},
};

LRESULT OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  Application& app = GetApplication();
  if (!app.traceCursor.active()) return 0;
  if (wParam == VK_ESCAPE) {
    app.StopTrace();
    return 0;
  }
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  for (const TraceKey& key : kTraceKeys)
    if (key.key == wParam) app.MoveTrace(shift ? key.shifted : key.plain);
  return 0;
}

// A digit, a sign, a point or "=" opens the input line of a typed x.
LRESULT OnChar(HWND, WPARAM wParam, LPARAM) {
  Application& app = GetApplication();
  const auto c = static_cast<char>(wParam);
  if (app.traceCursor.active() && wParam < 0x80 && TraceInput::Opens(c)) app.traceInput.Open(c);
  return 0;
}

// Without the capture the button release may never reach us, so the drag ends here; otherwise
// the view would go on panning on plain mouse moves.
LRESULT OnCaptureChanged(HWND window, WPARAM, LPARAM lParam) {
  if (reinterpret_cast<HWND>(lParam) == window) return 0;
  Application& app = GetApplication();
  app.graphState.dragging = false;
  if (app.zoomBox.active()) app.CancelZoomBox();
  return 0;
}

constexpr MessageRow kGraphRows[] = {
    {WM_PAINT, OnPaint},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_MOUSELEAVE, OnMouseLeave},
    {WM_LBUTTONDOWN, OnLeftButtonDown},
    {WM_LBUTTONUP, OnLeftButtonUp},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_KEYDOWN, OnKeyDown},
    {WM_CHAR, OnChar},
    {WM_CAPTURECHANGED, OnCaptureChanged},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_CLOSE, IgnoreMessage},
    {WM_RBUTTONDOWN, OnRightButtonDown},
    {WM_RBUTTONUP, OnRightButtonUp},
    {WM_SETCURSOR, OnSetCursor},
};

}  // namespace

bool Application::ZoomByWheel(const MSG& message) {
  POINT pointer{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  // Over the graph where it shows, not where another window covers it.
  if (!graph || WindowFromPoint(pointer) != graph) return false;
  RECT client;
  if (!ScreenToClient(graph, &pointer) || !GetClientRect(graph, &client) || !PtInRect(&client, pointer))
    return false;
  graphState.WheelZoom(pointer.x, pointer.y, GET_WHEEL_DELTA_WPARAM(message.wParam));
  return true;
}

LRESULT CALLBACK GraphProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kGraphRows, window, message, wParam, lParam);
}

}  // namespace corvane
