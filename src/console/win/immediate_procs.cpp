// The Immediate window's frame and the dialog inside it, which holds the input line.
#include <windows.h>
#include <commctrl.h>

#include "app/win/application.h"
#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "console/win/immediate_window.h"
#include "immediate_ids.h"

namespace corvane {
namespace {

// The window's handlers run only while there is a console (see ImmediateWindowProc).
ImmediateWindow& Console() { return *CurrentImmediateWindow(); }

LRESULT OnSize(HWND, WPARAM, LPARAM) {
  Console().Layout();
  return 0;
}

LRESULT OnActivate(HWND window, WPARAM wParam, LPARAM lParam) {
  // The low word alone tells activation: the high word only says whether it is minimised.
  GetApplication().activeDialog =
      LOWORD(wParam) != WA_INACTIVE
          ? reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_USERDATA))
          : nullptr;
  // The default handling gives the window the focus, which WM_SETFOCUS passes to the input.
  DefWindowProcA(window, WM_ACTIVATE, wParam, lParam);
  return 0;
}

LRESULT OnSetFocus(HWND, WPARAM, LPARAM) {
  SetFocus(Console().inputEdit);
  return 0;
}

LRESULT OnPaint(HWND window, WPARAM, LPARAM) {
  const PaintScope paint(window);  // the dialog covers the whole client area
  return 0;
}

LRESULT OnDpiChanged(HWND, WPARAM wParam, LPARAM lParam) {
  Console().DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
  return 0;
}

LRESULT OnClose(HWND, WPARAM, LPARAM) {
  Console().Hide();  // closing only hides; the history and the variables stay
  return 0;
}

constexpr MessageRow kWindowRows[] = {
    {WM_SIZE, OnSize},
    {WM_ACTIVATE, OnActivate},
    {WM_SETFOCUS, OnSetFocus},
    {WM_PAINT, OnPaint},
    {WM_CLOSE, OnClose},
    {WM_DPICHANGED, OnDpiChanged},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_NOTIFY, IgnoreMessage},
    {WM_KEYDOWN, IgnoreMessage},
    {WM_RBUTTONDOWN, IgnoreMessage},
};

// The console window reads this back whenever it becomes active.
LRESULT OnInitDialog(HWND dialog, WPARAM, LPARAM) {
  SetWindowLongPtrA(GetParent(dialog), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
  return TRUE;
}

// Enter comes as the default button's command, Esc as IDCANCEL from the dialog keys.
LRESULT OnCommand(HWND, WPARAM wParam, LPARAM) {
  ImmediateWindow* console = CurrentImmediateWindow();
  if (!console) return FALSE;
  if (LOWORD(wParam) == IDC_IMMEDIATE_ENTER) console->EnterLine();
  if (LOWORD(wParam) == IDCANCEL) console->ClearInput();
  return FALSE;
}

constexpr MessageRow kDialogRows[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_COMMAND, OnCommand},
};

}  // namespace

// The input edit's own keys come first: Up and Down recall, the page keys page the history,
// anything else is the edit's.
LRESULT CALLBACK InputEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR subclassId, DWORD_PTR) {
  if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
    if (ImmediateWindow* console = CurrentImmediateWindow()) console->Recall(wParam == VK_UP);
    return 0;
  }
  // Page Up and Page Down page through the history from the input line too.
  if (message == WM_KEYDOWN && (wParam == VK_PRIOR || wParam == VK_NEXT)) {
    if (ImmediateWindow* console = CurrentImmediateWindow()) SendMessageA(console->historyControl, message, wParam, lParam);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, InputEditProc, subclassId);
  return DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT CALLBACK ImmediateWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!CurrentImmediateWindow()) return DefWindowProcA(window, message, wParam, lParam);
  return CallMessageTable(kWindowRows, window, message, wParam, lParam);
}

INT_PTR CALLBACK ImmediateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kDialogRows, dialog, message, wParam, lParam);
}

}  // namespace corvane
