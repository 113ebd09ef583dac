#pragma once
// Which picture file a name asks for, and writing it.
#include <string>
#include <string_view>

namespace corvane {

class Canvas;

enum class PictureFormat { Bitmap, Png };

// PNG for a name ending in ".png" in any case; the bitmap for every other name.
PictureFormat PictureFormatOf(std::string_view path);

// Writes the canvas in the format its name asks for, all or nothing.
bool savePicture(const Canvas& canvas, const std::string& path);

}  // namespace corvane
