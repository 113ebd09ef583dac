#pragma once
// The canvas as a PNG picture: 8-bit RGB, not interlaced, compressed by zlib.
#include <string>
#include <vector>

namespace corvane {

class Canvas;

// Written as atomically as the bitmap file: the file appears under path only when complete; an
// existing file is replaced whole or left alone.
bool savePng(const Canvas& canvas, const std::string& path);

// The file's bytes, for the clipboard; empty for a canvas without pixels or when zlib fails.
std::vector<unsigned char> PngBytes(const Canvas& canvas);

}  // namespace corvane
