#include "graph/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <new>
#include <span>

#include "graph/atomic_file.h"
#include "graph/canvas.h"
#include "graph/png_chunk.h"

namespace corvane {
namespace {

// Receives the file's bytes in pieces; false stops the encoding.
using ByteSink = std::function<bool(std::span<const unsigned char>)>;

constexpr std::size_t kIdatSize = 1 << 16;  // compressed bytes per IDAT chunk, at most

constexpr unsigned char kNoFilter = 0;

std::array<unsigned char, 13> ImageHeader(const Canvas& canvas) {
  std::array<unsigned char, 13> header{};
  const auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) header[at + i] = value >> (24 - 8 * i) & 0xFF;
  };
  put32(0, std::uint32_t(canvas.width()));
  put32(4, std::uint32_t(canvas.height()));
  header[8] = 8;  // bits per sample
  header[9] = 2;  // colour type: RGB; compression, filter and interlace methods stay 0
  return header;
}

// Each row is one filter byte (none) followed by red, green, blue of every pixel.
void FillRow(const Canvas& canvas, int y, std::vector<unsigned char>& row) {
  row[0] = kNoFilter;
  for (int x = 0; x < canvas.width(); ++x) {
    const Pixel pixel = canvas.at(x, y);
    row[1 + 3 * x] = pixel >> 16 & 0xFF;
    row[2 + 3 * x] = pixel >> 8 & 0xFF;
    row[3 + 3 * x] = pixel & 0xFF;
  }
}

// zlib's stream, ended whatever happens.
class Deflater {
 public:
  Deflater() { ready_ = deflateInit(&stream_, Z_DEFAULT_COMPRESSION) == Z_OK; }
  ~Deflater() {
    if (ready_) deflateEnd(&stream_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  bool ready() const { return ready_; }

  // Compresses input, handing every full IDAT's worth of output to emit; the rest waits in the
  // buffer for the next call. The last call passes finish and emits everything.
  bool deflate(std::span<unsigned char> input, bool finish,
               const ByteSink& emit) {
    stream_.next_in = input.data();
    stream_.avail_in = uInt(input.size());
    int status = Z_OK;
    do {
      stream_.next_out = buffer_.data() + used_;
      stream_.avail_out = uInt(buffer_.size() - used_);
      status = ::deflate(&stream_, finish ? Z_FINISH : Z_NO_FLUSH);
      if (status == Z_STREAM_ERROR) return false;
      used_ = buffer_.size() - stream_.avail_out;
      if (used_ == buffer_.size() && !emitBuffer(emit)) return false;
    } while (finish ? status != Z_STREAM_END : stream_.avail_out == 0);
    return !finish || used_ == 0 || emitBuffer(emit);
  }

 private:
  bool emitBuffer(const ByteSink& emit) {
    const bool taken = emit({buffer_.data(), used_});
    used_ = 0;
    return taken;
  }

  z_stream stream_{};
  bool ready_ = false;
  std::vector<unsigned char> buffer_ = std::vector<unsigned char>(kIdatSize);
  std::size_t used_ = 0;
};

bool EncodePng(const Canvas& canvas, const ByteSink& sink) {
  if (!canvas.hasPixels()) return false;
  std::vector<unsigned char> chunk(std::begin(kPngSignature), std::end(kPngSignature));
  AppendPngChunk(chunk, "IHDR", ImageHeader(canvas));
  if (!sink(chunk)) return false;

  Deflater deflater;
  if (!deflater.ready()) return false;
  const auto emitIdat = [&](std::span<const unsigned char> compressed) {
    chunk.clear();
    AppendPngChunk(chunk, "IDAT", compressed);
    return sink(chunk);
  };
  std::vector<unsigned char> row(1 + 3 * std::size_t(canvas.width()));
  for (int y = 0; y < canvas.height(); ++y) {
    FillRow(canvas, y, row);
    if (!deflater.deflate(row, false, emitIdat)) return false;
  }
  if (!deflater.deflate({}, true, emitIdat)) return false;

  chunk.clear();
  AppendPngChunk(chunk, "IEND", {});
  return sink(chunk);
}

}  // namespace

bool savePng(const Canvas& canvas, const std::string& path) {
  if (!canvas.hasPixels()) return false;
  return WriteFileWhole(path, [&](std::FILE* file) {
    return EncodePng(canvas, [file](std::span<const unsigned char> bytes) {
      return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
  });
}

std::vector<unsigned char> PngBytes(const Canvas& canvas) {
  std::vector<unsigned char> bytes;
  try {
    const bool encoded = EncodePng(canvas, [&](std::span<const unsigned char> piece) {
      bytes.insert(bytes.end(), piece.begin(), piece.end());
      return true;
    });
    if (!encoded) bytes.clear();
  } catch (const std::bad_alloc&) {
    bytes.clear();
  }
  return bytes;
}

}  // namespace corvane
