#pragma once

namespace corvane::e2e {

// Under Wine with no window manager (Xvfb), hiding a window that Wine leaves to the window manager
// waits two seconds for an answer that never comes. Letting Wine manage corvane.exe's windows
// itself removes that wait from every closed dialog and message box. Does nothing on Windows.
void LetWineManageTheProgramsWindows();

}  // namespace corvane::e2e
