// The 24-bit BMP writer; its all-or-nothing replacement of the target file is tested with the PNG
// writer's in picture_file_test.cpp.
#include "graph/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "graph/canvas.h"
#include "file_bytes.h"
#include "test_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ReadFile;

// Reads a little-endian field by starting at its last byte, so the byte at offset ends up lowest:
// 76 01 00 00 (hex) gives 0x176 = 374. A field past the end makes at() throw, which fails the test
// instead of reading outside the vector.
std::uint32_t Field(const Bytes& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes.at(offset + i);
  return value;
}

// GoogleTest builds a new fixture object for each test, so each has a TestFolder of its own.
class BitmapFile : public ::testing::Test {
 protected:
  const test::TestFolder folder{"corvane-bmp-"};
};

TEST_F(BitmapFile, HeaderFieldByField) {
  Canvas canvas(10, 10);
  canvas.fill(0);
  ASSERT_TRUE(saveBitmap(canvas, (folder / "a.bmp")));
  const Bytes bytes = ReadFile(folder / "a.bmp");
  ASSERT_EQ(bytes.size(), 374u);  // 54 + 10 rows of 32 bytes
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // Offsets count from the start of the file. The info header begins at 14 with its own size, 40;
  // width and height follow at 18 and 22. A positive height means that the rows are stored
  // bottom-up.
  const struct { std::size_t offset; int size; std::uint32_t value; } fields[] = {
      {2, 4, 374}, {6, 2, 0},  {8, 2, 0},  {10, 4, 54}, {14, 4, 40}, {18, 4, 10},
      {22, 4, 10}, {26, 2, 1}, {28, 2, 24}, {30, 4, 0}, {34, 4, 0},  {38, 4, 0},
      {42, 4, 0},  {46, 4, 0}, {50, 4, 0}};
  for (const auto& f : fields) EXPECT_EQ(Field(bytes, f.offset, f.size), f.value) << f.offset;
}

// Ten pixels take 30 bytes, and a BMP row must fill a multiple of four, so each row ends in two
// zero bytes and takes 32.
TEST_F(BitmapFile, RowsArePaddedWithZeros) {
  Canvas canvas(10, 3);
  canvas.fill(MakePixel(255, 0, 0));
  ASSERT_TRUE(saveBitmap(canvas, (folder / "red.bmp")));
  const Bytes bytes = ReadFile(folder / "red.bmp");
  ASSERT_EQ(bytes.size(), 54u + 3 * 32);
  for (int row = 0; row < 3; ++row) {
    const std::size_t start = 54 + row * 32;
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(bytes[start + 3 * x], 0x00);      // blue
      EXPECT_EQ(bytes[start + 3 * x + 1], 0x00);  // green
      EXPECT_EQ(bytes[start + 3 * x + 2], 0xFF);  // red
    }
    EXPECT_EQ(bytes[start + 30], 0);
    EXPECT_EQ(bytes[start + 31], 0);
  }
}

// 400 pixels take 1200 bytes, already a multiple of four; padding added regardless would show in
// both the file's length and its size field.
TEST_F(BitmapFile, WidthsOfMultiplesOfFourHaveNoPadding) {
  Canvas canvas(400, 2);
  canvas.fill(0x010203);
  ASSERT_TRUE(saveBitmap(canvas, (folder / "wide.bmp")));
  const Bytes bytes = ReadFile(folder / "wide.bmp");
  EXPECT_EQ(bytes.size(), 54u + 2 * 1200);
  EXPECT_EQ(Field(bytes, 2, 4), 54u + 2 * 1200);
}

TEST_F(BitmapFile, TopRowComesLast) {
  Canvas canvas(3, 4);
  canvas.fill(0);
  for (int x = 0; x < 3; ++x) canvas.plot(x, 0, 0xA1B2C3);
  canvas.plot(1, 3, 0x445566);
  ASSERT_TRUE(saveBitmap(canvas, (folder / "rows.bmp")));
  const Bytes bytes = ReadFile(folder / "rows.bmp");
  // Three pixels of three bytes make 9, padded to 12.
  const std::size_t rowSize = 12;
  ASSERT_EQ(bytes.size(), 54 + 4 * rowSize);
  // First row in the file: the canvas's bottom row, with its one pixel at x = 1.
  EXPECT_EQ(Bytes(bytes.begin() + 54, bytes.begin() + 54 + rowSize),
            (Bytes{0, 0, 0, 0x66, 0x55, 0x44, 0, 0, 0, 0, 0, 0}));
  // The canvas's row 0 ends the file; 0xA1B2C3 is stored blue first, as C3 B2 A1.
  EXPECT_EQ(Bytes(bytes.end() - rowSize, bytes.end()),
            (Bytes{0xC3, 0xB2, 0xA1, 0xC3, 0xB2, 0xA1, 0xC3, 0xB2, 0xA1, 0, 0, 0}));
}

TEST_F(BitmapFile, CanvasWithoutPixelsIsNotWritten) {
  Canvas canvas(0, 0);
  EXPECT_FALSE(saveBitmap(canvas, (folder / "none.bmp")));
  // The refusal must leave no file at all, not even an empty one.
  EXPECT_TRUE(folder.names().empty());
}

TEST(PackedBitmap, IsTheFileWithoutItsFileHeader) {
  const fs::path path = fs::temp_directory_path() / "corvane-packed.bmp";
  Canvas canvas(7, 3);
  // A width of 7 gives 21 bytes a row, padded to 24, so the comparison covers the padding too.
  canvas.fill(0x102030);
  canvas.plot(6, 0, 0xFFEEDD);
  ASSERT_TRUE(saveBitmap(canvas, path.string()));
  const Bytes file = ReadFile(path);
  // The bytes are already in memory, so the file can go before the checks, whatever their outcome.
  fs::remove(path);
  EXPECT_EQ(PackedBitmap(canvas), Bytes(file.begin() + 14, file.end()));
  EXPECT_TRUE(PackedBitmap(Canvas(0, 3)).empty());
}

}  // namespace
}  // namespace corvane
