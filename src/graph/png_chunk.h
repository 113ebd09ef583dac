#pragma once
// The building block of a PNG file.
#include <span>
#include <string_view>
#include <vector>

namespace corvane {

// The eight bytes every PNG file starts with.
inline constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Appends one chunk to out: the data's length (4 bytes, big-endian), the four-letter type, the
// data, and the CRC-32 of type and data (big-endian).
void AppendPngChunk(std::vector<unsigned char>& out, std::string_view type,
                    std::span<const unsigned char> data);

}  // namespace corvane
