/*
 * Checks the pixel buffer that the graph is drawn on: its sizes, its row order, and what becomes
 * of drawing calls when there are no pixels. Most tests use the canvas's default memory; two pass
 * in a PixelMemory of their own, to make allocation fail or to see when the memory is released.
 */
#include "graph/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvane {
namespace {

// Treats the picture as one run of width * height pixels, which holds only while no gap separates
// the rows.
bool AllPixels(const Canvas& canvas, Pixel value) {
  return std::all_of(canvas.pixels(), canvas.pixels() + canvas.width() * canvas.height(),
                     [value](Pixel p) { return p == value; });
}

TEST(Canvas, StartsWithTheGivenSize) {
  const Canvas canvas;
  EXPECT_EQ(canvas.width(), 1);
  EXPECT_EQ(canvas.height(), 1);
  EXPECT_TRUE(canvas.hasPixels());
}

TEST(Canvas, ResizeToTheSameSizeKeepsThePicture) {
  Canvas canvas(30, 20);
  canvas.fill(0x123456);
  const Pixel* before = canvas.pixels();
  canvas.resize(30, 20);
  // The same address shows that the buffer was kept, not replaced by a copy.
  EXPECT_EQ(canvas.pixels(), before);
  EXPECT_TRUE(AllPixels(canvas, 0x123456));
}

TEST(Canvas, ResizeGivesExactlyTheNewSize) {
  Canvas canvas(30, 20);
  canvas.resize(7, 9);
  EXPECT_EQ(canvas.width(), 7);
  EXPECT_EQ(canvas.height(), 9);
  ASSERT_TRUE(canvas.hasPixels());
  canvas.fill(0xABCDEF);
  EXPECT_TRUE(AllPixels(canvas, 0xABCDEF));
  // (6, 8) is the last pixel of a 7 by 9 canvas, at index 8 * 7 + 6 = 62.
  EXPECT_EQ(canvas.at(6, 8), 0xABCDEFu);
}

TEST(Canvas, RowsFollowEachOtherTopDown) {
  Canvas canvas(4, 3);
  canvas.fill(0);
  canvas.plot(1, 2, 0xFF);
  // Index is row * width + column, here 2 * 4 + 1 = 9.
  EXPECT_EQ(canvas.pixels()[2 * 4 + 1], 0xFFu);
  EXPECT_EQ(canvas.at(1, 2), 0xFFu);
}

TEST(Canvas, PlotIgnoresPointsOutside) {
  Canvas canvas(4, 3);
  canvas.fill(0);
  // The first four points lie one step beyond the left, right, top and bottom edges; a missing
  // check on x would let (4, 0) land on (0, 1).
  for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {-100000, 100000}}) {
    canvas.plot(x, y, 0xFF);
  }
  EXPECT_TRUE(AllPixels(canvas, 0));
  canvas.plot(3, 2, 0xFF);
  EXPECT_EQ(canvas.at(3, 2), 0xFFu);
}

// Zero, negative and too large sides are all refused, and a refusal isn't final: the same canvas
// has pixels again after a valid resize.
TEST(Canvas, SizesOutsideTheLimitsHaveNoPixels) {
  for (const auto& [width, height] :
       {std::pair{0, 10}, {10, 0}, {-5, 10}, {kMaxCanvasSide + 1, 1}, {1, 1 << 30}}) {
    Canvas canvas(3, 3);
    canvas.resize(width, height);
    EXPECT_FALSE(canvas.hasPixels()) << width << "x" << height;
    canvas.fill(1);      // does nothing
    canvas.plot(0, 0, 1);  // does nothing
    canvas.resize(2, 2);
    EXPECT_TRUE(canvas.hasPixels());
  }
}

// Memory that cannot be had.
class NoMemory final : public PixelMemory {
 public:
  Pixel* allocate(int, int) override { return nullptr; }
  void release() override {}
};

// Memory that tells whether it still holds a picture.
class WatchedMemory final : public PixelMemory {
 public:
  // Keeps a reference, so the caller's flag must outlive this object.
  explicit WatchedMemory(bool& holding) : holding_(holding) {}
  Pixel* allocate(int width, int height) override {
    pixels_.assign(std::size_t(width) * std::size_t(height), 0);
    holding_ = true;
    return pixels_.data();
  }
  void release() override {
    pixels_.clear();
    holding_ = false;
  }

 private:
  std::vector<Pixel> pixels_;
  bool& holding_;
};

// A refused size must not leave the earlier picture behind for a copy to the screen.
TEST(Canvas, RefusedSizeReleasesTheEarlierMemory) {
  for (const auto& [width, height] : {std::pair{0, 10}, {10, -1}, {kMaxCanvasSide + 1, 5}}) {
    // Declared before the canvas, and so destroyed after the memory that refers to it.
    bool holding = false;
    Canvas canvas(30, 20, std::make_unique<WatchedMemory>(holding));
    ASSERT_TRUE(holding);
    canvas.resize(width, height);
    EXPECT_FALSE(holding) << width << "x" << height;
    EXPECT_FALSE(canvas.hasPixels());
    canvas.resize(4, 4);
    EXPECT_TRUE(holding);
    EXPECT_TRUE(canvas.hasPixels());
  }
}

// A null buffer must turn fill and plot into no-ops. The width asked for is still reported, so
// hasPixels(), not the size, tells whether there is anything to draw on.
TEST(Canvas, FailedAllocationLeavesACanvasThatIgnoresFill) {
  Canvas canvas(5, 5, std::make_unique<NoMemory>());
  EXPECT_FALSE(canvas.hasPixels());
  canvas.fill(3);
  canvas.plot(1, 1, 3);
  EXPECT_EQ(canvas.width(), 5);
}

}  // namespace
}  // namespace corvane
