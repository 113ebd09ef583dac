/*
 * Fills in a Win32 class description for each row of a table and registers them one by one. A
 * refusal ends the loop at once, and the classes registered before it stay registered. A class
 * name can be registered once per module, so this runs once, before any window of these classes is
 * created.
 */
#include "app/win/window_class.h"

#include "app/win/window_procs.h"
#include "resource_ids.h"

namespace corvane {

bool RegisterWindowClass(HINSTANCE instance, const WindowClassRow& row) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW | row.extraStyle;
  windowClass.lpfnWndProc = row.procedure;
  windowClass.cbWndExtra = row.windowBytes;
  windowClass.hInstance = instance;
  windowClass.hIcon = row.icon;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A null brush leaves the background unerased, so the class's own procedure must paint every
  // pixel.
  windowClass.hbrBackground = row.background;
  windowClass.lpszMenuName = row.menu;
  windowClass.lpszClassName = row.name;
  return RegisterClassA(&windowClass) != 0;
}

bool RegisterWindowClasses(HINSTANCE instance, const char* frameClass, HBRUSH faceBrush) {
  // Fields a row leaves out keep the defaults of WindowClassRow.
  const WindowClassRow rows[] = {
      {frameClass, FrameProc, LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP_ICON)),
       static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), MAKEINTRESOURCEA(IDR_MAIN_MENU)},
      {"Graph", GraphProc},  // the canvas copy covers it all
      {"HorzScale", HorzScaleProc, nullptr, faceBrush},
      {"VertScale", VertScaleProc, nullptr, faceBrush},
      {"CurveChip", CurveChipProc},  // paints all of itself
  };
  for (const WindowClassRow& row : rows) {
    if (!RegisterWindowClass(instance, row)) return false;
  }
  return true;
}

}  // namespace corvane
