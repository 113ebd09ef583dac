#pragma once
// The system clipboard as another program reads it.
#include <windows.h>

#include <optional>
#include <string>

namespace corvane::e2e {

// Empties the clipboard, so that what a command puts there can be told from what was there.
bool ClearClipboard();
bool ClipboardHas(UINT format);
// The bytes held under format; none when the clipboard has nothing of it.
std::optional<std::string> ClipboardBytes(UINT format);
// The bytes of the CF_ENHMETAFILE metafile; none when there is none.
std::optional<std::string> ClipboardMetafileBytes();
// CF_TEXT without its terminator.
std::optional<std::string> ClipboardText();

}  // namespace corvane::e2e
