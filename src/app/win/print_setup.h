#pragma once
// The printer and its settings as last chosen in the print dialog: the next Print starts from them.
#include <windows.h>

namespace corvane {

class PrintSetup {
 public:
  PrintSetup() = default;
  ~PrintSetup();
  PrintSetup(const PrintSetup&) = delete;
  PrintSetup& operator=(const PrintSetup&) = delete;

  // The standard print dialog for one page: the chosen printer's device context, or none when the
  // dialog was cancelled or failed (then failed() says which).
  HDC choose(HWND owner);
  bool failed() const { return error_ != 0; }

 private:
  HGLOBAL devMode_ = nullptr;   // owned; the dialog may replace them
  HGLOBAL devNames_ = nullptr;
  DWORD error_ = 0;
};

}  // namespace corvane
