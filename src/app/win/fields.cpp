/*
 * Reads and writes edit controls as text or numbers. The number and text functions that take a
 * dialog and an id look the control up and pass its handle to their handle versions, where a null
 * handle does nothing or gives an empty result. Numbers are parsed by RangeFieldNumber with the
 * separator from UserDecimalSeparator.
 */
#include "app/win/fields.h"

#include "text/field_rules.h"

namespace corvane {
namespace {

// At most limit characters of the control's text.
std::string ReadControlText(HWND control, int limit) {
  if (!control) return {};
  // One more for the closing null, which GetWindowTextA counts in its size.
  std::string buffer(static_cast<std::size_t>(limit) + 1, '\0');
  const int length = GetWindowTextA(control, buffer.data(), limit + 1);
  // Cuts off the unused nulls; an empty text or a failed read gives the empty string.
  buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return buffer;
}

}  // namespace

void SetFieldNumber(HWND dialog, int controlId, double value) {
  SetEditNumber(GetDlgItem(dialog, controlId), value);
}

void SetEditNumber(HWND control, double value) {
  if (control) SetWindowTextA(control, FieldNumberText(value).c_str());
}

std::optional<double> GetFieldNumber(HWND dialog, int controlId) {
  return GetEditNumber(GetDlgItem(dialog, controlId));
}

std::optional<double> GetEditNumber(HWND control) {
  if (!control) return std::nullopt;
  return RangeFieldNumber(ReadControlText(control, kNumberTextLimit), UserDecimalSeparator());
}

char UserDecimalSeparator() {
  char separator[4] = {};
  if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator)) return '.';
  // Any separator other than a comma counts as a point.
  return separator[0] == ',' ? ',' : '.';
}

// Through the dialog manager, so that the panel remembers the field as its focus.
void PointAtField(HWND dialog, int controlId) {
  HWND field = GetDlgItem(dialog, controlId);
  if (!field) return;
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  SendMessageA(field, EM_SETSEL, 0, -1);
}

std::string GetFieldText(HWND dialog, int controlId) {
  return GetEditText(GetDlgItem(dialog, controlId));
}

std::string GetEditText(HWND control) { return ReadControlText(control, kLineTextLimit); }

}  // namespace corvane
