// The PNG writer: its chunks, and pictures that a separate reader turns into exactly the canvas's
// pixels.
#include "graph/png_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graph/canvas.h"
#include "graph/png_chunk.h"
#include "png_reading.h"

namespace corvane {
namespace {

using Bytes = std::vector<unsigned char>;

using png_reading::BigEndian32;

TEST(PngChunk, LengthTypeDataAndTheCrcOfTypeAndData) {
  Bytes chunk;
  AppendPngChunk(chunk, "IEND", {});
  EXPECT_EQ(chunk, (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));

  const Bytes header{0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0};  // a 1x1 RGB picture
  chunk.assign({0x55});  // appended after what is there
  AppendPngChunk(chunk, "IHDR", header);
  ASSERT_EQ(chunk.size(), 1u + 12 + header.size());
  EXPECT_EQ(BigEndian32(chunk, 1), 13u);
  EXPECT_EQ(std::string(chunk.begin() + 5, chunk.begin() + 9), "IHDR");
  EXPECT_EQ(Bytes(chunk.begin() + 9, chunk.end() - 4), header);
  EXPECT_EQ(BigEndian32(chunk, chunk.size() - 4), 0x907753DEu);  // as other CRC-32 writers give it
}

// The separate reader decodes exactly the canvas's pixels.
testing::AssertionResult DecodesTo(const Bytes& file, const Canvas& canvas) {
  std::string problem;
  const auto picture = png_reading::ReadPicture(file, problem);
  if (!picture) return testing::AssertionFailure() << problem;
  if (picture->width != canvas.width() || picture->height != canvas.height())
    return testing::AssertionFailure() << picture->width << "x" << picture->height;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (const Pixel decoded = picture->pixels[std::size_t(y) * canvas.width() + x]; decoded != canvas.at(x, y))
        return testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << decoded
                                           << " instead of " << canvas.at(x, y);
  return testing::AssertionSuccess();
}

TEST(PngBytes, SmallPicturesDecodeToTheirPixels) {
  for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {10, 10}, {401, 7}}) {
    Canvas canvas(width, height);
    canvas.fill(MakePixel(255, 255, 255));
    canvas.plot(0, 0, MakePixel(255, 0, 0));
    canvas.plot(width - 1, height - 1, MakePixel(0, 0, 255));
    canvas.plot(width / 2, 0, MakePixel(0, 127, 255));  // top row, to tell rows apart
    EXPECT_TRUE(DecodesTo(PngBytes(canvas), canvas)) << width << "x" << height;
  }
}

// Noise does not compress, so its data spans many IDAT chunks.
TEST(PngBytes, IncompressiblePictureSpansManyDataChunks) {
  Canvas canvas(600, 400);
  std::mt19937 random(7);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) canvas.plot(x, y, random() & 0xFFFFFF);
  const Bytes file = PngBytes(canvas);
  std::string problem;
  const auto chunks = png_reading::ReadChunks(file, problem);
  ASSERT_TRUE(chunks) << problem;
  EXPECT_GT(chunks->size(), 10u);
  EXPECT_TRUE(DecodesTo(file, canvas));
}

TEST(PngBytes, CanvasWithoutPixelsGivesNothing) {
  Canvas canvas(0, 5);
  EXPECT_TRUE(PngBytes(canvas).empty());
}

}  // namespace
}  // namespace corvane
