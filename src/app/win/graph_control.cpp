// The graph control: shows the canvas and turns left-button drags into pans.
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
  GetApplication().graphState.BeginDrag(MouseX(lParam), MouseY(lParam));
  return 0;
}

LRESULT OnLeftButtonUp(HWND, WPARAM, LPARAM lParam) {
  GetApplication().graphState.EndDrag(MouseX(lParam), MouseY(lParam));
  return 0;
}

// Without the capture the button release may never reach us, so the drag ends here; otherwise
// the view would go on panning on plain mouse moves.
LRESULT OnCaptureChanged(HWND window, WPARAM, LPARAM lParam) {
  if (reinterpret_cast<HWND>(lParam) != window) GetApplication().graphState.dragging = false;
  return 0;
}

constexpr MessageRow kGraphRows[] = {
    {WM_PAINT, OnPaint},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_MOUSELEAVE, OnMouseLeave},
    {WM_LBUTTONDOWN, OnLeftButtonDown},
    {WM_LBUTTONUP, OnLeftButtonUp},
    {WM_CAPTURECHANGED, OnCaptureChanged},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_CLOSE, IgnoreMessage},
    {WM_RBUTTONDOWN, IgnoreMessage},
};

}  // namespace

LRESULT CALLBACK GraphProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kGraphRows, window, message, wParam, lParam);
}

}  // namespace corvane
