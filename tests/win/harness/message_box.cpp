#include "harness/message_box.h"

#include "harness/ids.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kMessageTextId = 0xFFFF;

}  // namespace

std::string MessageBoxWindow::caption() const { return TextOf(box_); }

std::string MessageBoxWindow::text() const { return TextOf(GetDlgItem(box_, kMessageTextId)); }

std::vector<std::string> MessageBoxWindow::buttons() const {
  std::vector<std::string> texts;
  for (HWND child : ChildWindows(box_))
    if (ClassNameOf(child) == "Button" && IsWindowVisible(child)) texts.push_back(TextOf(child));
  return texts;
}

bool MessageBoxWindow::pressOk() const {
  PostMessageA(box_, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box_, IDOK)));
  return WaitUntil([&] { return !IsWindow(box_); }, 5000);
}

std::vector<MessageBoxWindow> OpenMessageBoxes(DWORD processId) {
  std::vector<MessageBoxWindow> boxes;
  for (HWND window : TopLevelWindows(processId, kDialogClass))
    if (IsWindowVisible(window) && GetDlgItem(window, kMessageTextId))
      boxes.emplace_back(window);
  return boxes;
}

std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const std::string& caption,
                                                  int timeoutMs) {
  std::optional<MessageBoxWindow> found;
  WaitUntil(
      [&] {
        for (const MessageBoxWindow& box : OpenMessageBoxes(processId))
          if (box.caption() == caption) found = box;
        return found.has_value();
      },
      timeoutMs);
  return found;
}

}  // namespace corvane::e2e
