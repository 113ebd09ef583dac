/*
 * Copies a string, closing null included, into movable global memory and gives it to the
 * clipboard.
 */
#include "app/win/clipboard_text.h"

#include <cstring>

namespace corvane {

bool PutTextOnClipboard(HWND owner, const std::string& text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  bool placed = false;
  if (void* bytes = memory ? GlobalLock(memory) : nullptr) {
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    placed = SetClipboardData(CF_TEXT, memory) != nullptr;
  }
  // After a successful SetClipboardData the system owns the memory; otherwise it is freed here.
  if (!placed && memory) GlobalFree(memory);
  CloseClipboard();
  return placed;
}

}  // namespace corvane
