#pragma once
// The system's dialogs that choose a document file (and another file to save).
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

// The same for another kind of file: filters as the dialog takes them, extension added to a name
// without one.
std::optional<std::string> ChooseFileToSave(HWND owner, const char* filters, const char* extension);

}  // namespace corvane
