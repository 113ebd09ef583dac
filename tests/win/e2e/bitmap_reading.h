#pragma once
// Reading a bitmap file as a picture viewer does, independently of the program's writer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness/image.h"

namespace corvane::e2e {

// Little-endian header fields at their byte offsets; 0 when the bytes end before the field.
std::uint32_t Field16(const std::string& bytes, std::size_t offset);
std::uint32_t Field32(const std::string& bytes, std::size_t offset);

// The pixels of an uncompressed 24-bit bitmap with bottom-up rows, as the header places them
// (rows from the offset at 10, width at 18, height at 22), top row first. Empty when the file
// is not of that kind or too short for its rows.
Image PixelsOf24BitBitmap(const std::string& bytes);

// The same for a packed device-independent bitmap (the clipboard's CF_DIB): the info header and
// the rows, without a file header.
Image PixelsOfPacked24BitBitmap(const std::string& bytes);

}  // namespace corvane::e2e
