// Copy Graph: the canvas on the clipboard, as pictures other programs paste, and the graph's vector
// picture with its scale numbers and legend as an enhanced metafile.
#include <cstring>
#include <vector>

#include "app/win/application.h"
#include "app/win/picture_gdi.h"
#include "graph/bitmap_file.h"
#include "graph/graph_picture.h"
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

// The canvas as last drawn, like the export: no scale bars; the metafile has them. A clipboard that
// another program holds open is left as it is.
void Application::CopyGraph() {
  trace("CopyGraph");
  const Canvas& picture = canvas.surface();
  if (!picture.hasPixels() || !OpenClipboard(frame)) return;
  if (EmptyClipboard()) {
    PutOnClipboard(CF_DIB, PackedBitmap(picture));
    PutOnClipboard(RegisterClipboardFormatA("PNG"), PngBytes(picture));
    // The clipboard owns the metafile once it has taken it.
    MetafileHandle metafile = GraphMetafile(DescribeGraph(graphState));
    if (metafile && SetClipboardData(CF_ENHMETAFILE, metafile.get())) metafile.release();
  }
  CloseClipboard();
}

}  // namespace corvane
