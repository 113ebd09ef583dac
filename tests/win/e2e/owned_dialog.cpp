/*
 * Drives another process's dialogs by polling its top-level windows until one matches or has gone,
 * and by messaging.
 */
#include "e2e/owned_dialog.h"

#include "harness/ids.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {

HWND WaitForOwnedDialog(const CorvaneApp& app, int controlId, int timeoutMs, HWND owner) {
  if (!owner) owner = app.frame();
  HWND found = nullptr;
  WaitUntil(
      [&] {
        // Does not stop at the first match, so of several the last one listed is returned.
        for (HWND window : TopLevelWindows(app.processId(), kDialogClass))
          if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owner &&
              GetDlgItem(window, controlId))
            found = window;
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

void PressButton(HWND dialog, int buttonId) {
  // Posted, not sent: the caller gets control back even if the button opens a modal dialog of its
  // own.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)));
}

bool WaitUntilClosed(HWND dialog, int timeoutMs) {
  return WaitUntil([&] { return !IsWindow(dialog); }, timeoutMs);
}

bool WaitUntilProgramIdle(const CorvaneApp& app) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(app.frame(), WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &result) != 0;
}

}  // namespace corvane::e2e
