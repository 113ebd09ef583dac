#include "graph/png_chunk.h"

#include <zlib.h>

#include <cstdint>

namespace corvane {
namespace {

void PutBigEndian32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(value >> shift & 0xFF);
}

}  // namespace

void AppendPngChunk(std::vector<unsigned char>& out, std::string_view type,
                    std::span<const unsigned char> data) {
  PutBigEndian32(out, std::uint32_t(data.size()));
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // zlib's crc32 takes at most a uInt at a time; chunks here are far smaller.
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + typeStart, uInt(out.size() - typeStart));
  PutBigEndian32(out, std::uint32_t(crc));
}

}  // namespace corvane
