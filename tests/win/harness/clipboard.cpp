/*
 * Hands out copies of clipboard data: the handles belong to the clipboard, so the bytes are copied
 * before it is closed and the handles are never freed here.
 */
#include "harness/clipboard.h"

#include <cstring>

#include "harness/wait.h"

namespace corvane::e2e {
namespace {

// Another program may hold the clipboard open for a moment.
bool OpenTheClipboard() {
  return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; }, 2000);
}

}  // namespace

bool ClearClipboard() {
  if (!OpenTheClipboard()) return false;
  const bool emptied = EmptyClipboard() != FALSE;
  CloseClipboard();
  return emptied;
}

bool ClipboardHas(UINT format) { return IsClipboardFormatAvailable(format) != FALSE; }

std::optional<std::string> ClipboardBytes(UINT format) {
  if (!OpenTheClipboard()) return std::nullopt;
  std::optional<std::string> bytes;
  if (HANDLE data = GetClipboardData(format)) {
    if (const void* memory = GlobalLock(data)) {
      // GlobalSize can be larger than what the writer asked for, so the bytes may end in a tail
      // that is not data.
      bytes.emplace(static_cast<const char*>(memory), GlobalSize(data));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}

std::optional<std::string> ClipboardMetafileBytes() {
  if (!OpenTheClipboard()) return std::nullopt;
  std::optional<std::string> bytes;
  if (auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE))) {
    // Without a buffer the call only returns the size needed.
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    bytes.emplace(size, '\0');
    if (size == 0 || GetEnhMetaFileBits(metafile, size, reinterpret_cast<BYTE*>(bytes->data())) != size) bytes.reset();
  }
  CloseClipboard();
  return bytes;
}

std::optional<std::string> ClipboardText() {
  std::optional<std::string> bytes = ClipboardBytes(CF_TEXT);
  // Cuts at the first zero: the four bytes "ab\0\0" become "ab".
  if (bytes) bytes->resize(std::strlen(bytes->c_str()));
  return bytes;
}

}  // namespace corvane::e2e
