#pragma once
// Modal dialogs of the program under test: the boxes and the system dialogs its commands open,
// owned by its frame.
#include <windows.h>

#include <string>

#include "harness/corvane_app.h"

namespace corvane::e2e {

// The visible dialog owned by the frame (or by owner) that has a control with controlId, once one
// shows within timeoutMs; null otherwise.
HWND WaitForOwnedDialog(const CorvaneApp& app, int controlId, int timeoutMs = 10000, HWND owner = nullptr);

// Presses the dialog's button the way a click does (WM_COMMAND with BN_CLICKED).
void PressButton(HWND dialog, int buttonId);

// True once the dialog has gone within timeoutMs.
bool WaitUntilClosed(HWND dialog, int timeoutMs = 5000);

// Returns once the program's thread takes messages again (its main loop or a modal loop), so
// whatever a command did before waiting for the user is done.
bool WaitUntilProgramIdle(const CorvaneApp& app);

}  // namespace corvane::e2e
