#pragma once
// Numbers and texts in edit fields, by dialog and control id or by control handle.
#include <windows.h>

#include <string>

namespace corvane {

void SetFieldNumber(HWND dialog, int controlId, double value);
void SetEditNumber(HWND control, double value);

// 0 when there is no such control.
double GetFieldNumber(HWND dialog, int controlId);
double GetEditNumber(HWND control);

// The empty text when there is no such control.
std::string GetFieldText(HWND dialog, int controlId);
std::string GetEditText(HWND control);

}  // namespace corvane
