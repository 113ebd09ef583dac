#include "app/win/application.h"

#include "app/win/fields.h"
#include "app/win/trace.h"

namespace corvane {

Application::~Application() {
  if (frame) DestroyWindow(frame);
}

void Application::SetInstance(HINSTANCE moduleInstance) {
  instance = moduleInstance;
  registryKey.BuildPath(*this);
}

void Application::Run() {
  trace("Run");
  if (!Start()) {
    MessageBoxA(frame, "Application failed in startup", "Startup failed", MB_OK | MB_ICONERROR);
    return;
  }
  RunMessageLoop();
  SavePrefs();
}

void Application::RunMessageLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) break;
    if (got == -1) continue;
    // Accelerators first, whichever window is active. A translated key goes no further: the
    // system's menu-letter search would beep at Alt with "+" or "-".
    if (TranslateAcceleratorA(frame, accelerators, &message)) continue;
    // Whichever window the system sent the wheel to: the one under the pointer, or the focused
    // one, where an edit field would keep it.
    if (message.message == WM_MOUSEWHEEL && ZoomByWheel(message)) continue;
    // Esc cancels a zoom box, drawn or armed, wherever the keyboard focus is.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && (zoomBox.active() || zoomBox.armed())) {
      CancelZoomBox();
      continue;
    }
    if (activeDialog && IsDialogMessageA(activeDialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Application::trace(const char* line) { WriteTraceLine(line); }

void Application::setFieldNumber(int fieldId, double value) {
  SetFieldNumber(panel, fieldId, value);
}

void Application::captureMouse() { SetCapture(graph); }

void Application::releaseMouseIfCaptured() {
  if (graph && GetCapture() == graph) ReleaseCapture();
}

void Application::replotted() {
  immediate.UseEquations(graphState.references());
  RefreshPointerCoordinates();
  FollowTrace();
  FollowIntegral();
  keyPoints.Refresh(graphState);
  valueTable.Refresh(graphState);
  documents.RefreshCaption();
}

Application& GetApplication() { return static_cast<Application&>(*CurrentProduct()); }

HINSTANCE GetInstanceHandle() { return CurrentProduct()->instance; }

}  // namespace corvane
