#include "app/win/window_procs.h"

#include "resource_ids.h"

namespace corvane {

bool RegisterWindowClasses(HINSTANCE instance, const char* frameClass, HBRUSH faceBrush) {
  struct ClassRow {
    const char* name;
    WNDPROC procedure;
    HICON icon;
    HBRUSH background;
    const char* menu;
  };
  const ClassRow rows[] = {
      {frameClass, FrameProc, LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP_ICON)),
       static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), MAKEINTRESOURCEA(IDR_MAIN_MENU)},
      {"Graph", GraphProc, nullptr, nullptr, nullptr},  // the canvas copy covers it all
      {"HorzScale", HorzScaleProc, nullptr, faceBrush, nullptr},
      {"VertScale", VertScaleProc, nullptr, faceBrush, nullptr},
  };
  for (const ClassRow& row : rows) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = row.procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = row.icon;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = row.background;
    windowClass.lpszMenuName = row.menu;
    windowClass.lpszClassName = row.name;
    if (!RegisterClassA(&windowClass)) return false;
  }
  return true;
}

}  // namespace corvane
