/*
 * Keeps the canvas pixels in a DIB section and copies them to a device context. DibSection owns
 * the memory DC and the bitmap; DibCanvas hands it to its Canvas as pixel memory and keeps a plain
 * pointer to it for blit. On devices with a colour table blit goes through a halftone palette.
 */
#include "app/win/dib_canvas.h"

namespace corvane {
namespace {

void CopyWithHalftonePalette(HDC dc, int destX, int destY, int width, int height, HDC source,
                             int sourceX, int sourceY) {
  SetStretchBltMode(dc, HALFTONE);
  HPALETTE halftone = CreateHalftonePalette(dc);
  if (!halftone) return;
  HPALETTE previous = SelectPalette(dc, halftone, TRUE);
  RealizePalette(dc);
  BitBlt(dc, destX, destY, width, height, source, sourceX, sourceY, SRCCOPY);
  SelectPalette(dc, previous, TRUE);
  DeleteObject(halftone);
}

}  // namespace

DibSection::DibSection() : memoryDC_(CreateCompatibleDC(nullptr)) {}

DibSection::~DibSection() {
  if (memoryDC_) DeleteDC(memoryDC_);
  release();
}

void DibSection::release() {
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = nullptr;
}

Pixel* DibSection::allocate(int width, int height) {
  // The old pixels go first, even when the new allocation then fails, so earlier pixel pointers
  // are dead after this call.
  release();
  if (!memoryDC_) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows run top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(memoryDC_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  return bitmap_ ? static_cast<Pixel*>(bits) : nullptr;
}

DibCanvas::DibCanvas() : DibCanvas(std::make_unique<DibSection>()) {}

// dib_ is declared before canvas_, so it takes the address before the move empties the pointer.
DibCanvas::DibCanvas(std::unique_ptr<DibSection> dib)
    : dib_(dib.get()), canvas_(1, 1, std::move(dib)) {}

void DibCanvas::blit(int destX, int destY, int sourceX, int sourceY, int copyWidth,
                     int copyHeight, HDC dc) const {
  if (!dib_->bitmap()) return;
  const bool ownDC = dc == nullptr;
  if (ownDC && !window_) return;  // GetDC(nullptr) would be the whole screen
  if (ownDC) dc = GetDC(window_);
  if (!dc) return;
  if (copyWidth == 0) copyWidth = canvas_.width();
  if (copyHeight == 0) copyHeight = canvas_.height();
  // NUMCOLORS is -1 on devices with more than 8 bits per pixel, so they take the plain BitBlt.
  const bool paletteDevice = GetDeviceCaps(dc, NUMCOLORS) > 0;
  HGDIOBJ previous = SelectObject(dib_->memoryDC(), dib_->bitmap());
  if (paletteDevice) {
    CopyWithHalftonePalette(dc, destX, destY, copyWidth, copyHeight, dib_->memoryDC(), sourceX,
                            sourceY);
  } else {
    BitBlt(dc, destX, destY, copyWidth, copyHeight, dib_->memoryDC(), sourceX, sourceY, SRCCOPY);
  }
  // A bitmap still selected into a DC cannot be deleted, so release depends on this.
  SelectObject(dib_->memoryDC(), previous);
  if (ownDC) ReleaseDC(window_, dc);
}

}  // namespace corvane
