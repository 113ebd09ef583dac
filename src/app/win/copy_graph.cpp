// Copy Graph: the canvas on the clipboard, as pictures other programs paste.
#include <cstring>
#include <vector>

#include "app/win/application.h"
#include "graph/bitmap_file.h"
#include "graph/png_file.h"

namespace corvane {
namespace {

// Hands a copy of bytes to the open clipboard under format; the clipboard then owns the memory.
void PutOnClipboard(UINT format, const std::vector<unsigned char>& bytes) {
  if (bytes.empty() || format == 0) return;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return;
  if (void* target = GlobalLock(memory)) {
    std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory)) return;
  }
  GlobalFree(memory);
}

}  // namespace

// The canvas as last drawn, like the export: no scale bars. A clipboard that another program
// holds open is left as it is.
void Application::CopyGraph() {
  trace("CopyGraph");
  const Canvas& picture = canvas.surface();
  if (!picture.hasPixels() || !OpenClipboard(frame)) return;
  if (EmptyClipboard()) {
    PutOnClipboard(CF_DIB, PackedBitmap(picture));
    PutOnClipboard(RegisterClipboardFormatA("PNG"), PngBytes(picture));
  }
  CloseClipboard();
}

}  // namespace corvane
