#pragma once
// The system's dialogs that choose a document file.
#include <windows.h>

#include <optional>
#include <string>

namespace corvane {

// The existing file chosen to open; none when cancelled.
std::optional<std::string> ChooseDocumentToOpen(HWND owner);

// The file name chosen to save under, starting from current when there is one; .corvane is added
// to a name without an extension, and the dialog asks before a file is replaced. None when
// cancelled.
std::optional<std::string> ChooseDocumentToSave(HWND owner, const std::optional<std::string>& current);

}  // namespace corvane
