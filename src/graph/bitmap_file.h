#pragma once
#include <string>

namespace corvane {

class Canvas;

// Writes the canvas as an uncompressed 24-bit BMP (bottom row first, rows padded to 4 bytes).
// The file appears under path only when every byte was written: an existing file is replaced
// whole or left alone.
bool saveBitmap(const Canvas& canvas, const std::string& path);

}  // namespace corvane
