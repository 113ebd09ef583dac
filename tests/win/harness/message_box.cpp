/*
 * Finds a process's message boxes among its visible dialogs, then reads and operates them through
 * their child controls. WaitForMessageBox repeats the OpenMessageBoxes search until a caption
 * matches. A MessageBoxWindow keeps just the window handle, so its answers reflect the box at the
 * moment of the call, and after a successful press the handle names no window.
 */
#include "harness/message_box.h"

#include "harness/ids.h"
#include "harness/image.h"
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

bool MessageBoxWindow::showsIcon(const char* systemIcon, int timeoutMs) const {
  HWND iconControl = nullptr;
  for (HWND child : ChildWindows(box_))
    if (ClassNameOf(child) == "Static" && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      iconControl = child;
  if (!iconControl) return false;
  HICON icon = LoadIconA(nullptr, systemIcon);
  return WaitUntil(
      [&] {
        const RECT area = ClientOnScreen(iconControl);
        const Image shown = CaptureScreen(area);
        // The pixel just left of the icon gives the box's background: an icon at left 20, top 30
        // samples the rectangle from (19, 30) to (20, 31).
        const Image beside = CaptureScreen({area.left - 1, area.top, area.left, area.top + 1});
        if (shown.pixels.empty() || beside.pixels.empty()) return false;
        // The same icon drawn here on the box's background must give the same pixels.
        return bool(SameImage(shown, DrawIconImage(icon, shown.width, shown.height,
                                                   beside.pixels[0])));
      },
      timeoutMs);
}

bool MessageBoxWindow::press(int buttonId) const {
  // Posted, not sent, so this call does not block on the box's handling of the click; the wait
  // below sees the window go.
  PostMessageA(box_, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box_, buttonId)));
  return WaitUntil([&] { return !IsWindow(box_); }, 5000);
}

std::vector<MessageBoxWindow> OpenMessageBoxes(DWORD processId) {
  std::vector<MessageBoxWindow> boxes;
  // Control 0xFFFF, the message text, tells a message box from other dialogs.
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
        // When several boxes share the caption, the last one listed wins.
        for (const MessageBoxWindow& box : OpenMessageBoxes(processId))
          if (box.caption() == caption) found = box;
        return found.has_value();
      },
      timeoutMs);
  return found;
}

}  // namespace corvane::e2e
