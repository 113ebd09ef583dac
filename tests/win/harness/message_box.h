#pragma once
// A message box of the program under test, as the user sees it.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane::e2e {

class MessageBoxWindow {
 public:
  explicit MessageBoxWindow(HWND box) : box_(box) {}

  HWND handle() const { return box_; }
  std::string caption() const;
  std::string text() const;  // the box's message, control 0xFFFF
  HWND owner() const { return GetWindow(box_, GW_OWNER); }
  std::vector<std::string> buttons() const;
  // True once the box's icon looks exactly like the system icon (IDI_WARNING, IDI_ERROR, ...),
  // within timeoutMs: the box may still be painting when it is found.
  bool showsIcon(const char* systemIcon, int timeoutMs) const;
  // Presses OK (or the button with that id: IDYES, IDNO, IDCANCEL) and waits until the box has gone.
  bool pressOk() const { return press(IDOK); }
  bool press(int buttonId) const;

 private:
  HWND box_;
};

// The visible message box of processId with that caption, once one appears within timeoutMs.
std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const std::string& caption,
                                                  int timeoutMs);
// Every visible message box of processId at this moment.
std::vector<MessageBoxWindow> OpenMessageBoxes(DWORD processId);

}  // namespace corvane::e2e
