#pragma once
// Numbers and texts in edit fields, by dialog and control id or by control handle.
#include <windows.h>

#include <optional>
#include <string>

namespace corvane {

void SetFieldNumber(HWND dialog, int controlId, double value);
void SetEditNumber(HWND control, double value);

// The field's number by the range field rule, with the user's decimal separator; nothing for a
// text that is not one, or when there is no such control.
std::optional<double> GetFieldNumber(HWND dialog, int controlId);
std::optional<double> GetEditNumber(HWND control);

// The user's decimal separator ("." or ","), as the locale settings give it.
char UserDecimalSeparator();

// The focus to the field, its whole text selected: where a message about it points.
void PointAtField(HWND dialog, int controlId);

// The empty text when there is no such control.
std::string GetFieldText(HWND dialog, int controlId);
std::string GetEditText(HWND control);

}  // namespace corvane
