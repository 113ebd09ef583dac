#include "graph/bitmap_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "graph/canvas.h"

namespace corvane {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

template <std::size_t N>
void Put16(std::array<unsigned char, N>& bytes, std::size_t offset, std::uint32_t value) {
  bytes[offset] = value & 0xFF;
  bytes[offset + 1] = value >> 8 & 0xFF;
}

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

// Writes the whole file; false at the first failed write.
bool WriteBitmap(std::FILE* file, const Canvas& canvas, std::uint32_t fileSize, std::size_t rowSize) {
  const auto fileHeader = FileHeader(fileSize);
  const auto infoHeader = InfoHeader(canvas);
  if (std::fwrite(fileHeader.data(), fileHeader.size(), 1, file) != 1) return false;
  if (std::fwrite(infoHeader.data(), infoHeader.size(), 1, file) != 1) return false;
  std::vector<unsigned char> row(rowSize, 0);  // the padding bytes stay zero
  for (int y = canvas.height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Pixel pixel = canvas.at(x, y);
      row[3 * x] = pixel & 0xFF;
      row[3 * x + 1] = pixel >> 8 & 0xFF;
      row[3 * x + 2] = pixel >> 16 & 0xFF;
    }
    if (std::fwrite(row.data(), row.size(), 1, file) != 1) return false;
  }
  return true;
}

// A name beside path that no file has yet.
bool FreeNameBeside(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path;
    if (attempt > 0) {
      name += '.';
      name += std::to_string(attempt);
    }
    name += ".tmp";
    std::error_code error;
    if (!std::filesystem::exists(name, error) && !error) return true;
  }
  return false;
}

bool IsReadOnly(const std::filesystem::path& target) {
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  if (error || !std::filesystem::exists(status)) return false;
  return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace

bool saveBitmap(const Canvas& canvas, const std::string& path) {
  if (!canvas.hasPixels()) return false;
  const std::uint64_t rowSize = (3 * std::uint64_t(canvas.width()) + 3) / 4 * 4;
  const std::uint64_t fileSize = kPixelOffset + rowSize * std::uint64_t(canvas.height());
  if (fileSize > std::numeric_limits<std::uint32_t>::max()) return false;

  // A read-only file is never replaced, whatever the rights on its folder.
  if (IsReadOnly(path)) return false;
  std::string partial;
  if (!FreeNameBeside(path, partial)) return false;

  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) return false;
  const bool written = WriteBitmap(file, canvas, std::uint32_t(fileSize), std::size_t(rowSize));
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (written && closed) {
    std::filesystem::rename(partial, path, error);
    if (!error) return true;
  }
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace corvane
