/*
 * Shows a UserMessage as a warning box and returns once it closes.
 */
#include "app/win/message_box.h"

namespace corvane {

void ShowWarning(HWND owner, const UserMessage& message) {
  MessageBoxA(owner, message.text.c_str(), message.caption.c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace corvane
