#include "app/win/application.h"
#include "console/win/immediate_window.h"
#include "immediate_ids.h"

namespace corvane {

LRESULT CALLBACK ImmediateWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ImmediateWindow* console = CurrentImmediateWindow();
  if (!console) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_SIZE:
      console->Layout();
      return 0;
    case WM_ACTIVATE:
      // The low word alone tells activation: the high word only says whether it is minimised.
      GetApplication().activeDialog =
          LOWORD(wParam) != WA_INACTIVE
              ? reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_USERDATA))
              : nullptr;
      // The default handling gives the window the focus, which WM_SETFOCUS passes to the input.
      DefWindowProcA(window, message, wParam, lParam);
      return 0;
    case WM_SETFOCUS:
      SetFocus(console->inputEdit);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;  // the dialog covers the whole client area
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CLOSE:
      console->Hide();  // closing only hides; the history and the variables stay
      return 0;
    case WM_CREATE:
    case WM_DESTROY:
    case WM_NOTIFY:
    case WM_KEYDOWN:
    case WM_RBUTTONDOWN:
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

INT_PTR CALLBACK ImmediateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // The console window reads this back whenever it becomes active.
      SetWindowLongPtrA(GetParent(dialog), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_IMMEDIATE_ENTER) {
        if (ImmediateWindow* console = CurrentImmediateWindow()) console->EnterLine();
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace corvane
