/*
 * Decodes 24-bit bitmaps from raw bytes into an Image. The packed form gets a file header put in
 * front and then takes the same path as a file.
 */
#include "e2e/bitmap_reading.h"

#include "graph/pixel.h"

namespace corvane::e2e {
namespace {

// char may be signed; without the cast 0xFF would widen to 0xFFFFFFFF and spoil the combined
// field.
std::uint32_t Byte(const std::string& bytes, std::size_t offset) {
  return static_cast<unsigned char>(bytes[offset]);
}

}  // namespace

std::uint32_t Field16(const std::string& bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) return 0;
  return Byte(bytes, offset) | Byte(bytes, offset + 1) << 8;
}

std::uint32_t Field32(const std::string& bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) return 0;
  return Field16(bytes, offset) | Field16(bytes, offset + 2) << 16;
}

Image PixelsOf24BitBitmap(const std::string& bytes) {
  const auto width = static_cast<std::int32_t>(Field32(bytes, 18));
  const auto height = static_cast<std::int32_t>(Field32(bytes, 22));
  // 0x4D42 is "BM" read little-endian. Fields beyond the end read as 0, so a truncated header is
  // refused here.
  if (Field16(bytes, 0) != 0x4D42 || Field16(bytes, 28) != 24 || Field32(bytes, 30) != 0 ||
      width <= 0 || height <= 0)
    return {};
  // Rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes, stored as 16.
  const std::size_t rowSize = (3 * static_cast<std::size_t>(width) + 3) / 4 * 4;
  const std::size_t rows = Field32(bytes, 10);
  if (rows + rowSize * height > bytes.size()) return {};

  Image image{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    // The last stored row is the top of the picture.
    const std::size_t row = rows + rowSize * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      image.pixels[static_cast<std::size_t>(y) * width + x] =
          MakePixel(Byte(bytes, at + 2), Byte(bytes, at + 1), Byte(bytes, at));
    }
  }
  return image;
}

Image PixelsOfPacked24BitBitmap(const std::string& bytes) {
  constexpr std::size_t kFileHeader = 14;
  if (Field32(bytes, 0) != 40) return {};  // only the plain info header, no colour masks
  std::string file = "BM" + std::string(kFileHeader - 2, '\0') + bytes;
  file[10] = kFileHeader + 40;  // the rows follow the two headers
  return PixelsOf24BitBitmap(file);
}

}  // namespace corvane::e2e
