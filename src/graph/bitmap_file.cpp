/*
 * Encodes a canvas as an uncompressed 24-bit bitmap, either into a file or into a memory block
 * that leaves out the file header. Both ways first ask LayoutOf whether the sizes fit, then share
 * InfoHeader and FillRow. Rows go out from the last canvas row to the first, as the positive
 * height in the header requires.
 */
#include "graph/bitmap_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "graph/atomic_file.h"
#include "graph/canvas.h"

namespace corvane {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 14 + 40 = 54: the pixels follow the headers directly, with no colour table between.
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

// Stores the low byte first whatever the byte order of the machine, as the format requires: 0x1234
// becomes 34 12.
template <std::size_t N>
void Put16(std::array<unsigned char, N>& bytes, std::size_t offset, std::uint32_t value) {
  bytes[offset] = value & 0xFF;
  bytes[offset + 1] = value >> 8 & 0xFF;
}

// The low half goes first as well, so 54 becomes 36 00 00 00 in hexadecimal.
template <std::size_t N>
void Put32(std::array<unsigned char, N>& bytes, std::size_t offset, std::uint32_t value) {
  Put16(bytes, offset, value & 0xFFFF);
  Put16(bytes, offset + 2, value >> 16);
}

std::array<unsigned char, kFileHeaderSize> FileHeader(std::uint32_t fileSize) {
  std::array<unsigned char, kFileHeaderSize> header{};
  header[0] = 'B';
  header[1] = 'M';
  Put32(header, 2, fileSize);
  Put32(header, 10, kPixelOffset);  // the reserved fields 6 and 8 stay 0
  return header;
}

std::array<unsigned char, kInfoHeaderSize> InfoHeader(const Canvas& canvas) {
  std::array<unsigned char, kInfoHeaderSize> header{};
  Put32(header, 0, kInfoHeaderSize);
  Put32(header, 4, std::uint32_t(canvas.width()));
  Put32(header, 8, std::uint32_t(canvas.height()));  // positive: rows bottom-up
  Put16(header, 12, 1);                               // planes
  Put16(header, 14, 24);                              // bits per pixel
  return header;  // compression, image size, resolution and colour counts are 0
}

// Row and pixel-data sizes of a canvas with pixels whose file stays within 32-bit sizes.
struct RowLayout {
  // Bytes of one stored row, padding included.
  std::size_t rowSize;
  std::uint32_t pixelBytes;
};

std::optional<RowLayout> LayoutOf(const Canvas& canvas) {
  if (!canvas.hasPixels()) return std::nullopt;
  // Each row is padded to a multiple of 4 bytes: width 5 needs 15 and takes 16, width 4 needs 12
  // and takes 12. The 64-bit type keeps 3 * width from overflowing an int.
  const std::uint64_t rowSize = (3 * std::uint64_t(canvas.width()) + 3) / 4 * 4;
  const std::uint64_t pixelBytes = rowSize * std::uint64_t(canvas.height());
  // The headers count too, because the file header stores the size of the whole file in 32 bits.
  if (kPixelOffset + pixelBytes > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return RowLayout{std::size_t(rowSize), std::uint32_t(pixelBytes)};
}

// Canvas row y as blue, green, red bytes; the padding of row stays as it is (zero).
void FillRow(const Canvas& canvas, int y, unsigned char* row) {
  for (int x = 0; x < canvas.width(); ++x) {
    const Pixel pixel = canvas.at(x, y);
    // The lowest byte of a Pixel is blue and the third is red, so the bytes go out in rising
    // order.
    row[3 * x] = pixel & 0xFF;
    row[3 * x + 1] = pixel >> 8 & 0xFF;
    row[3 * x + 2] = pixel >> 16 & 0xFF;
  }
}

// Writes the whole file; false at the first failed write.
bool WriteBitmap(std::FILE* file, const Canvas& canvas, const RowLayout& layout) {
  const auto fileHeader = FileHeader(kPixelOffset + layout.pixelBytes);
  const auto infoHeader = InfoHeader(canvas);
  if (std::fwrite(fileHeader.data(), fileHeader.size(), 1, file) != 1) return false;
  if (std::fwrite(infoHeader.data(), infoHeader.size(), 1, file) != 1) return false;
  // One buffer serves all rows: FillRow writes only the first 3 * width bytes, so the zeros after
  // them remain as padding.
  std::vector<unsigned char> row(layout.rowSize, 0);
  for (int y = canvas.height() - 1; y >= 0; --y) {
    FillRow(canvas, y, row.data());
    if (std::fwrite(row.data(), row.size(), 1, file) != 1) return false;
  }
  return true;
}

}  // namespace

bool saveBitmap(const Canvas& canvas, const std::string& path) {
  const std::optional<RowLayout> layout = LayoutOf(canvas);
  // Refused before any file is opened, so a canvas that does not fit leaves path untouched.
  if (!layout) return false;
  return WriteFileWhole(path, [&](std::FILE* file) { return WriteBitmap(file, canvas, *layout); });
}

// An empty result means no pixels, a size beyond 32 bits or too little memory. Otherwise a canvas
// 5 wide and 2 high gives 40 + 2 * 16 = 72 bytes.
std::vector<unsigned char> PackedBitmap(const Canvas& canvas) {
  const std::optional<RowLayout> layout = LayoutOf(canvas);
  if (!layout) return {};
  const auto infoHeader = InfoHeader(canvas);
  std::vector<unsigned char> bytes;
  try {
    // The zero fill also supplies the row padding, which FillRow does not write.
    bytes.assign(infoHeader.size() + layout->pixelBytes, 0);
  } catch (const std::bad_alloc&) {
    return {};
  }
  std::copy(infoHeader.begin(), infoHeader.end(), bytes.begin());
  unsigned char* row = bytes.data() + infoHeader.size();
  // y runs down while row moves forward by the padded size, so the last canvas row lands right
  // after the header.
  for (int y = canvas.height() - 1; y >= 0; --y, row += layout->rowSize) FillRow(canvas, y, row);
  return bytes;
}

}  // namespace corvane
