#include "app/win/fields.h"

#include "text/field_rules.h"

namespace corvane {
namespace {

// At most limit characters of the control's text.
std::string ReadControlText(HWND control, int limit) {
  if (!control) return {};
  std::string buffer(static_cast<std::size_t>(limit) + 1, '\0');
  const int length = GetWindowTextA(control, buffer.data(), limit + 1);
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

double GetFieldNumber(HWND dialog, int controlId) {
  return GetEditNumber(GetDlgItem(dialog, controlId));
}

double GetEditNumber(HWND control) {
  return FieldTextNumber(ReadControlText(control, kNumberTextLimit));
}

std::string GetFieldText(HWND dialog, int controlId) {
  return GetEditText(GetDlgItem(dialog, controlId));
}

std::string GetEditText(HWND control) { return ReadControlText(control, kLineTextLimit); }

}  // namespace corvane
