#pragma once
// Text for the clipboard, as the lists and the console copy it.
#include <windows.h>

#include <string>

namespace corvane {

// Replaces the clipboard's content by text (CF_TEXT); false when the clipboard would not take it.
bool PutTextOnClipboard(HWND owner, const std::string& text);

}  // namespace corvane
