#pragma once
#include <string>
#include <vector>

namespace corvane {

class Canvas;

// Writes the canvas as an uncompressed 24-bit BMP (bottom row first, rows padded to 4 bytes).
// The file appears under path only when every byte was written: an existing file is replaced
// whole or left alone.
bool saveBitmap(const Canvas& canvas, const std::string& path);

// The same picture as a packed device-independent bitmap, the form the clipboard's CF_DIB holds:
// the file's info header and rows without its file header. Empty for a canvas without pixels or
// too large for the format.
std::vector<unsigned char> PackedBitmap(const Canvas& canvas);

}  // namespace corvane
