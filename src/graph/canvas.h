#pragma once
// The graph's pixel surface: 32-bit pixels, top-down rows without gaps.
#include <memory>
#include <vector>

#include "graph/pixel.h"

namespace corvane {

// Largest side a canvas takes: window coordinates are signed 16-bit. Larger or non-positive sizes
// leave the canvas without pixels.
constexpr int kMaxCanvasSide = 32767;

// Where a canvas keeps its pixels. The Windows layer supplies a DIB section; the default keeps
// them on the heap.
class PixelMemory {
 public:
  virtual ~PixelMemory() = default;
  // Releases any previous memory, then provides width*height pixels; null on failure.
  // Called only with 1..kMaxCanvasSide for both sides.
  virtual Pixel* allocate(int width, int height) = 0;
  // Gives back the memory, so that nothing of an earlier picture can still be shown.
  virtual void release() = 0;
};

class HeapPixelMemory final : public PixelMemory {
 public:
  Pixel* allocate(int width, int height) override;
  void release() override;

 private:
  std::vector<Pixel> pixels_;
};

class Canvas {
 public:
  explicit Canvas(int width = 1, int height = 1,
                  std::unique_ptr<PixelMemory> memory = std::make_unique<HeapPixelMemory>());

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasPixels() const { return pixels_ != nullptr; }
  Pixel* pixels() { return pixels_; }
  const Pixel* pixels() const { return pixels_; }
  Pixel at(int x, int y) const { return pixels_[y * width_ + x]; }

  // Same size keeps the picture; any other size gives new, undefined pixels, or none (and the old
  // memory released) for a size outside 1..kMaxCanvasSide.
  void resize(int width, int height);
  void fill(Pixel value);
  // Clipped write: ignored outside the canvas.
  void plot(int x, int y, Pixel value) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_ && pixels_) pixels_[y * width_ + x] = value;
  }

 private:
  int width_;
  int height_;
  std::unique_ptr<PixelMemory> memory_;
  Pixel* pixels_ = nullptr;
};

}  // namespace corvane
