#pragma once
// The graph's canvas on Windows: its pixels live in a 32-bit top-down DIB section, copied to the
// graph control with BitBlt.
#include <windows.h>

#include <memory>

#include "graph/canvas.h"

namespace corvane {

// Pixel memory of a DIB section made on a screen-compatible memory DC. The bitmap is selected
// into the DC only while a copy runs, so the pixels may be written or freed at any time.
class DibSection final : public PixelMemory {
 public:
  DibSection();
  ~DibSection() override;
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;

  Pixel* allocate(int width, int height) override;
  void release() override;

  HDC memoryDC() const { return memoryDC_; }
  HBITMAP bitmap() const { return bitmap_; }

 private:

  HDC memoryDC_ = nullptr;
  HBITMAP bitmap_ = nullptr;
};

class DibCanvas {
 public:
  DibCanvas();

  Canvas& surface() { return canvas_; }
  const Canvas& surface() const { return canvas_; }

  // The window whose DC blit uses when it is given none.
  void attach(HWND window) { window_ = window; }

  // Copies the canvas rectangle at (sourceX, sourceY) to (destX, destY) of dc; a copy size of 0
  // means the whole canvas side, a null dc the attached window's own DC.
  void blit(int destX, int destY, int sourceX, int sourceY, int copyWidth, int copyHeight,
            HDC dc) const;

 private:
  explicit DibCanvas(std::unique_ptr<DibSection> dib);

  DibSection* dib_;  // owned by canvas_
  Canvas canvas_;
  HWND window_ = nullptr;
};

}  // namespace corvane
