#pragma once
// The window and dialog procedures of the main window's classes.
#include <windows.h>

namespace corvane {

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GraphProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HorzScaleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK VertScaleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK CurveChipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the frame class (named frameClass), "Graph", "HorzScale", "VertScale" and the colour
// key's "CurveChip" in this order; false when any registration is refused.
bool RegisterWindowClasses(HINSTANCE instance, const char* frameClass, HBRUSH faceBrush);

}  // namespace corvane
