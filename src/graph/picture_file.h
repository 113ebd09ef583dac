#pragma once
// Which picture file a name asks for, and writing it.
#include <string>
#include <string_view>

namespace corvane {

class Graph;

enum class PictureFormat { Bitmap, Png, Svg, Metafile };

// By the name's ending, in any case: ".png", ".svg", ".emf"; the bitmap for every other name.
PictureFormat PictureFormatOf(std::string_view path);

// Writes the graph in the format its name asks for, all or nothing: the canvas as a bitmap or
// PNG, its picture as SVG. The enhanced metafile is the Windows layer's: false here.
bool savePicture(const Graph& graph, const std::string& path);

}  // namespace corvane
