#pragma once
// The graph's picture as an SVG document: self-contained (no fonts, styles or images from
// elsewhere), sized in canvas pixels, with the curves as polylines and the numbers as text.
#include <string>
#include <string_view>

namespace corvane {

class Graph;
struct GraphPicture;

std::string SvgDocument(const GraphPicture& picture);

// Text for XML character data and attribute values: the markup characters escaped, valid UTF-8
// kept, and every byte that is neither (a control character, a stray byte) written as U+FFFD.
std::string XmlText(std::string_view text);

// Written as atomically as the other pictures.
bool saveSvg(const Graph& graph, const std::string& path);

}  // namespace corvane
