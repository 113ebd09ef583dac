// The frame: menu bar, size changes, activation, dropped files and the frame's rows of the
// command table.
#include "app/win/application.h"
#include "app/win/commands.h"
#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "app/win/window_procs.h"

namespace corvane {
namespace {

// The window is destroyed after the loop.
LRESULT EndMessageLoop(HWND, WPARAM, LPARAM) {
  PostQuitMessage(0);
  return 0;
}

// Closing only ends the loop, once unsaved changes of a named document may go.
LRESULT OnClose(HWND, WPARAM, LPARAM) {
  GetApplication().Exit();
  return 0;
}

LRESULT OnDropFiles(HWND, WPARAM wParam, LPARAM) {
  GetApplication().OpenDropped(reinterpret_cast<HDROP>(wParam));
  return 0;
}

LRESULT OnSize(HWND, WPARAM, LPARAM) {
  GetApplication().SizeChanged();
  return 0;
}

// The panel stored its handle in the frame's user-data slot when it was created.
LRESULT OnActivate(HWND frame, WPARAM wParam, LPARAM lParam) {
  Application& app = GetApplication();
  const bool becomesActive = LOWORD(wParam) != WA_INACTIVE;
  // The focus still lies where the user left it: a box or dialog takes it only after this.
  if (!becomesActive) app.panelFocus.Remember(app.panel, GetFocus());
  app.activeDialog =
      becomesActive ? reinterpret_cast<HWND>(GetWindowLongPtrA(frame, GWLP_USERDATA)) : nullptr;
  // The default gives the frame the focus, which WM_SETFOCUS hands on to the panel.
  return DefWindowProcA(frame, WM_ACTIVATE, wParam, lParam);
}

LRESULT OnSetFocus(HWND, WPARAM, LPARAM) {
  if (HWND panel = GetApplication().panel) SetFocus(panel);
  return 0;
}

LRESULT OnPaint(HWND frame, WPARAM, LPARAM) {
  const PaintScope paint(frame);
  GetApplication().RepaintScales();
  return 0;
}

LRESULT OnGetMinMaxInfo(HWND, WPARAM, LPARAM lParam) {
  GetApplication().LimitFrameSize(*reinterpret_cast<MINMAXINFO*>(lParam));
  return 0;
}

// The new DPI is in both halves of wParam; lParam is the suggested window rectangle.
LRESULT OnDpiChanged(HWND, WPARAM wParam, LPARAM lParam) {
  GetApplication().DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
  return 0;
}

// The notification half (1 for accelerators) is not looked at.
LRESULT OnCommand(HWND, WPARAM wParam, LPARAM) {
  RunFrameCommand(GetApplication(), LOWORD(wParam));
  return 0;
}

constexpr MessageRow kFrameRows[] = {
    {WM_CREATE, IgnoreMessage},      {WM_DESTROY, EndMessageLoop}, {WM_SIZE, OnSize},
    {WM_ACTIVATE, OnActivate},       {WM_SETFOCUS, OnSetFocus},
    {WM_PAINT, OnPaint},             {WM_CLOSE, OnClose},
    {WM_NOTIFY, IgnoreMessage},      {WM_RBUTTONDOWN, IgnoreMessage},
    {WM_COMMAND, OnCommand},
    {WM_GETMINMAXINFO, OnGetMinMaxInfo},
    {WM_DPICHANGED, OnDpiChanged},
    {WM_DROPFILES, OnDropFiles},
};

}  // namespace

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kFrameRows, window, message, wParam, lParam);
}

}  // namespace corvane
