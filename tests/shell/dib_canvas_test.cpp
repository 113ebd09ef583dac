// The canvas's DIB section and its copy to a device context.
#include "app/win/dib_canvas.h"

#include <gtest/gtest.h>

#include "graph/pixel.h"

namespace corvane {
namespace {

constexpr Pixel kRed = MakePixel(255, 0, 0);
constexpr Pixel kGreen = MakePixel(0, 255, 0);
constexpr Pixel kBlue = MakePixel(0, 0, 255);
constexpr Pixel kWhite = MakePixel(255, 255, 255);
constexpr Pixel kBlack = MakePixel(0, 0, 0);

// A true-colour memory device to copy into, read back pixel by pixel.
class Target {
 public:
  // A new memory device context holds a 1 by 1 monochrome bitmap, so the section's bitmap must be
  // selected before a copy can be seen in colour.
  Target(int width, int height) : dc_(CreateCompatibleDC(nullptr)), memory_() {
    bitmap_ = memory_.allocate(width, height) ? memory_.bitmap() : nullptr;
    previous_ = SelectObject(dc_, bitmap_);
    // Black marks the pixels that a copy did not reach.
    RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  // The bitmap leaves the context before memory_ is destroyed, which happens after this body,
  // since GDI does not delete a bitmap that is still selected.
  ~Target() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  // GetPixel returns red in the low byte; the swap puts it in the order of a Pixel, so it compares
  // with MakePixel's values.
  Pixel at(int x, int y) const { return SwapRedBlue(GetPixel(dc_, x, y)); }

 private:
  HDC dc_;
  DibSection memory_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

TEST(DibSection, RowsRunTopDownWithoutGaps) {
  DibSection memory;
  ASSERT_NE(memory.memoryDC(), nullptr);
  Pixel* pixels = memory.allocate(5, 3);
  ASSERT_NE(pixels, nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectA(memory.bitmap(), sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 5);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(info.bmBitsPixel, 32);
  // 5 pixels of 4 bytes each, without padding.
  EXPECT_EQ(info.bmWidthBytes, 20);
  // The returned pointer is the bitmap's own memory, so what is written through it is what GDI
  // copies.
  EXPECT_EQ(info.bmBits, pixels);
}

TEST(DibSection, AllocatingAgainGivesABitmapOfTheNewSize) {
  DibSection memory;
  ASSERT_NE(memory.allocate(4, 4), nullptr);
  ASSERT_NE(memory.allocate(8, 2), nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectA(memory.bitmap(), sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 8);
  EXPECT_EQ(info.bmHeight, 2);
}

TEST(DibCanvas, StartsOnePixelWithMemory) {
  DibCanvas canvas;
  EXPECT_EQ(canvas.surface().width(), 1);
  EXPECT_EQ(canvas.surface().height(), 1);
  EXPECT_TRUE(canvas.surface().hasPixels());
}

class DibCanvasCopy : public ::testing::Test {
 protected:
  // Three colours at unsymmetrical places on white, so a flipped, mirrored or shifted copy shows a
  // wrong colour at one of the checked pixels.
  void SetUp() override {
    canvas_.surface().resize(4, 3);
    canvas_.surface().fill(kWhite);
    canvas_.surface().plot(0, 0, kRed);
    canvas_.surface().plot(3, 0, kGreen);
    canvas_.surface().plot(1, 2, kBlue);
  }
  DibCanvas canvas_;
  Target target_{6, 5};
};

TEST_F(DibCanvasCopy, WholeCanvasLandsAtTheTopLeft) {
  // With the position, offset and size all zero the whole 4 by 3 canvas is copied; the 6 by 5
  // target leaves room to notice an overrun.
  canvas_.blit(0, 0, 0, 0, 0, 0, target_.dc());
  EXPECT_EQ(target_.at(0, 0), kRed);
  EXPECT_EQ(target_.at(3, 0), kGreen);
  EXPECT_EQ(target_.at(1, 2), kBlue);
  EXPECT_EQ(target_.at(2, 1), kWhite);
  EXPECT_EQ(target_.at(4, 0), kBlack) << "copied beyond the canvas width";
  EXPECT_EQ(target_.at(0, 3), kBlack) << "copied beyond the canvas height";
}

TEST_F(DibCanvasCopy, PartOfTheCanvasGoesWhereItIsAsked) {
  canvas_.blit(2, 1, 1, 0, 3, 3, target_.dc());  // columns 1..3 to columns 2..4, one row down
  EXPECT_EQ(target_.at(1, 1), kBlack);
  EXPECT_EQ(target_.at(2, 1), kWhite);
  EXPECT_EQ(target_.at(4, 1), kGreen);
  // The blue pixel at (1, 2) lands at column 1 - 1 + 2 = 2 and row 2 - 0 + 1 = 3.
  EXPECT_EQ(target_.at(2, 3), kBlue);
  EXPECT_EQ(target_.at(5, 1), kBlack);
}

TEST_F(DibCanvasCopy, TheCanvasStaysWritableAfterACopy) {
  canvas_.blit(0, 0, 0, 0, 0, 0, target_.dc());
  canvas_.surface().fill(kBlue);
  canvas_.blit(0, 0, 0, 0, 0, 0, target_.dc());
  EXPECT_EQ(target_.at(0, 0), kBlue);
  EXPECT_EQ(target_.at(3, 2), kBlue);
}

TEST_F(DibCanvasCopy, RefusedSizeCopiesNoStalePicture) {
  // Each pair exceeds the limit on one side by a single pixel, because either side alone must be
  // refused.
  for (const auto& [width, height] : {std::pair{kMaxCanvasSide + 1, 3}, {4, kMaxCanvasSide + 1}}) {
    // Starting again from a red canvas means that red in the target can only come from the old
    // picture.
    canvas_.surface().resize(4, 3);
    canvas_.surface().fill(kRed);
    canvas_.surface().resize(width, height);
    canvas_.blit(0, 0, 0, 0, 0, 0, target_.dc());
    EXPECT_EQ(target_.at(0, 0), kBlack) << "the old picture was copied at " << width << "x" << height;
  }
}

TEST_F(DibCanvasCopy, WithoutDeviceOrWindowNothingIsCopied) {
  canvas_.blit(0, 0, 0, 0, 0, 0, nullptr);  // must not draw onto the screen
  EXPECT_EQ(target_.at(0, 0), kBlack);
}

}  // namespace
}  // namespace corvane
