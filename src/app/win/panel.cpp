// The main panel, a modeless child dialog of the frame.
#include "app/win/application.h"
#include "app/win/commands.h"
#include "app/win/message_table.h"
#include "app/win/trace.h"
#include "app/win/window_procs.h"

namespace corvane {
namespace {

// The frame makes its panel the active dialog whenever it becomes active.
LRESULT OnInitDialog(HWND panel, WPARAM, LPARAM) {
  SetWindowLongPtrA(GetParent(panel), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(panel));
  return TRUE;
}

// Back to the control that had the focus last instead of the dialog manager's choice.
LRESULT OnSetFocus(HWND panel, WPARAM, LPARAM) {
  GetApplication().panelFocus.Restore(panel);
  return TRUE;
}

// An edited equation field may change the document, and with it the caption's mark.
LRESULT OnCommand(HWND, WPARAM wParam, LPARAM) {
  Application& app = GetApplication();
  if (HIWORD(wParam) == EN_CHANGE) app.documents.RefreshCaption();
  RunPanelCommand(app, LOWORD(wParam));
  return FALSE;
}

LRESULT OnKeyDown(HWND, WPARAM, LPARAM) {
  WriteTraceLine("key down");
  return FALSE;
}

constexpr MessageRow kPanelRows[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_SETFOCUS, OnSetFocus},
    {WM_COMMAND, OnCommand},
    {WM_KEYDOWN, OnKeyDown},
};

}  // namespace

INT_PTR CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kPanelRows, panel, message, wParam, lParam);
}

}  // namespace corvane
