/*
 * Keeps a canvas's size together with a borrowed pointer to pixels that its PixelMemory owns. The
 * pointer is null whenever the size is out of range or the allocation failed, while width and
 * height still hold what was asked for.
 */
#include "graph/canvas.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace corvane {

void HeapPixelMemory::release() {
  pixels_.clear();
  pixels_.shrink_to_fit();
}

Pixel* HeapPixelMemory::allocate(int width, int height) {
  release();
  const std::uint64_t count = std::uint64_t(width) * std::uint64_t(height);
  // Past max_size, resize would throw length_error, which the handler below does not catch.
  if (count > pixels_.max_size()) return nullptr;
  try {
    pixels_.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return pixels_.data();
}

namespace {

bool IsCanvasSize(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxCanvasSide && height <= kMaxCanvasSide;
}

}  // namespace

Canvas::Canvas(int width, int height, std::unique_ptr<PixelMemory> memory)
    : width_(width), height_(height), memory_(std::move(memory)) {
  if (memory_ && IsCanvasSize(width, height)) pixels_ = memory_->allocate(width, height);
}

void Canvas::resize(int width, int height) {
  // Also returns after a failed allocation, so asking for the same size again does not retry it.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  pixels_ = nullptr;
  if (!memory_) return;
  if (IsCanvasSize(width, height))
    pixels_ = memory_->allocate(width, height);
  else
    memory_->release();
}

void Canvas::fill(Pixel value) {
  if (!pixels_) return;
  std::fill_n(pixels_, std::size_t(width_) * std::size_t(height_), value);
}

}  // namespace corvane
