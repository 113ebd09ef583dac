#pragma once
// Dialog units in pixels, as the system converts them for a dialog template's font.
#include <windows.h>

#include <string>

namespace corvane::e2e {

class DialogUnits {
 public:
  // Measures the conversion on a hidden dialog of this process with that font.
  DialogUnits(const std::wstring& fontName, WORD pointSize);

  bool measured() const { return measured_; }
  int x(int units) const;
  int y(int units) const;

 private:
  RECT base_{};  // 4 horizontal and 8 vertical units in pixels
  bool measured_ = false;
};

}  // namespace corvane::e2e
