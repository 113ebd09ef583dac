#pragma once
// A reader of PNG files for the tests, separate from the program's writer: checks every chunk's
// CRC and inflates the picture data with zlib. It reads 8-bit RGB pictures without interlace whose
// rows are unfiltered, the kind the program writes, and refuses anything else.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane::png_reading {

struct Chunk {
  std::string type;
  std::vector<unsigned char> data;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
};

inline std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t(bytes.at(at)) << 24 | std::uint32_t(bytes.at(at + 1)) << 16 |
         std::uint32_t(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// The file's chunks in order, each CRC checked; nothing (and why in problem) when the file is not
// laid out as PNG.
inline std::optional<std::vector<Chunk>> ReadChunks(const std::vector<unsigned char>& file, std::string& problem) {
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) {
    problem = "no PNG signature";
    return std::nullopt;
  }
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at < file.size();) {
    if (file.size() - at < 12) {
      problem = "a cut chunk";
      return std::nullopt;
    }
    const std::uint32_t length = BigEndian32(file, at);
    if (file.size() - at - 12 < length) {
      problem = "a chunk longer than the file";
      return std::nullopt;
    }
    Chunk chunk{std::string(file.begin() + at + 4, file.begin() + at + 8),
                std::vector<unsigned char>(file.begin() + at + 8, file.begin() + at + 8 + length)};
    const uLong crc = crc32(crc32(0, Z_NULL, 0), file.data() + at + 4, 4 + length);
    if (BigEndian32(file, at + 8 + length) != crc) {
      problem = "bad CRC in ";
      problem += chunk.type;
      return std::nullopt;
    }
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  return chunks;
}

inline std::optional<Picture> ReadPicture(const std::vector<unsigned char>& file, std::string& problem) {
  const auto chunks = ReadChunks(file, problem);
  if (!chunks) return std::nullopt;
  if (chunks->size() < 3 || chunks->front().type != "IHDR" || chunks->back().type != "IEND" ||
      !chunks->back().data.empty()) {
    problem = "not IHDR ... IEND";
    return std::nullopt;
  }
  const std::vector<unsigned char>& header = chunks->front().data;
  if (header.size() != 13 || header[8] != 8 || header[9] != 2 || header[10] || header[11] || header[12]) {
    problem = "not an 8-bit RGB picture without interlace";
    return std::nullopt;
  }
  Picture picture;
  picture.width = int(BigEndian32(header, 0));
  picture.height = int(BigEndian32(header, 4));
  std::vector<unsigned char> compressed;
  for (std::size_t i = 1; i + 1 < chunks->size(); ++i) {
    if ((*chunks)[i].type != "IDAT") {
      problem = "a chunk ";
      problem += (*chunks)[i].type;
      return std::nullopt;
    }
    compressed.insert(compressed.end(), (*chunks)[i].data.begin(), (*chunks)[i].data.end());
  }
  const std::size_t rowSize = 1 + 3 * std::size_t(picture.width);
  std::vector<unsigned char> raw(rowSize * picture.height + 1);  // a spare byte: more data is a fault
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, compressed.data(), compressed.size()) != Z_OK ||
      rawSize != rowSize * picture.height) {
    problem = "the picture data does not inflate to its rows";
    return std::nullopt;
  }
  for (int y = 0; y < picture.height; ++y) {
    const unsigned char* row = raw.data() + y * rowSize;
    if (row[0] != 0) {
      problem = "a filtered row: ";
      problem += std::to_string(y);
      return std::nullopt;
    }
    for (int x = 0; x < picture.width; ++x)
      picture.pixels.push_back(std::uint32_t(row[1 + 3 * x]) << 16 | std::uint32_t(row[2 + 3 * x]) << 8 | row[3 + 3 * x]);
  }
  return picture;
}

}  // namespace corvane::png_reading
