/*
 * Turns a graph's picture into SVG text and writes it to a file. saveSvg has the graph described
 * as a GraphPicture, SvgDocument serialises that description in drawing order, and the finished
 * string is written in one go. Lengths, colours and labels pass through Number, Color and XmlText,
 * which keep the document compact and well-formed.
 */
#include "graph/svg_file.h"

#include <charconv>
#include <cstdint>

#include "graph/atomic_file.h"
#include "graph/graph.h"
#include "graph/graph_picture.h"

namespace corvane {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A length to a hundredth of a pixel, without trailing zeros.
std::string Number(double value) {
  char text[64];
  // Two fixed decimals guarantee a point in a finite number, where the trimming of zeros stops:
  // 100.00 becomes "100." and then "100", while 12.50 becomes "12.5".
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  std::string number(text, result.ptr);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  // A small negative value such as -0.001 is rounded to "-0.00" and trimmed to "-0", hence this
  // last test.
  return number == "-0" ? "0" : number;
}

std::string Color(Pixel pixel) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  // Six hex digits, highest first: 0x1A2B3C gives "#1a2b3c". Bits above the lowest 24 are ignored.
  for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[pixel >> shift & 0xF];
  return text;
}

// The length of the UTF-8 sequence at the start of text that XML allows, or 0.
std::size_t ValidSequence(std::string_view text) {
  // char may be signed, so bytes are compared as unsigned. The text must not be empty, as byte 0
  // is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
  std::size_t length = 0;
  std::uint32_t code = 0, smallest = 0;
  // The lead byte gives the length and the first bits of the code. smallest is the lowest code
  // that needs this length, which later rejects overlong forms: C0 80 decodes to 0, below 0x80.
  if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, smallest = 0x80;
  else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, smallest = 0x800;
  else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, smallest = 0x10000;
  else return 0;
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
    code = code << 6 | (byte(i) & 0x3F);
  }
  // Surrogates, U+FFFE and U+FFFF can be encoded in this bit pattern, but XML 1.0 does not allow
  // them as characters.
  const bool allowed = code >= smallest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) &&
                       code != 0xFFFE && code != 0xFFFF;
  return allowed ? length : 0;
}

std::string Points(const std::vector<PicturePoint>& points) {
  std::string text;
  for (const PicturePoint& point : points) {
    if (!text.empty()) text += ' ';
    text += Number(point.x) + ',' + Number(point.y);
  }
  return text;
}

void AppendPaths(std::string& svg, const std::vector<PicturePath>& paths) {
  for (const PicturePath& path : paths) {
    svg += "<polyline points=\"" + Points(path.points) + "\" stroke=\"" + Color(path.color) + '"';
    // A stroke width of 1 is SVG's default, so the attribute is left out.
    if (path.width != 1) svg += " stroke-width=\"" + Number(path.width) + '"';
    svg += "/>\n";
  }
}

}  // namespace

std::string XmlText(std::string_view text) {
  std::string escaped;
  while (!text.empty()) {
    const std::size_t length = ValidSequence(text);
    // An invalid start is mapped to '\0' to reach the replacement case. The lead byte of a longer
    // valid sequence matches no markup character and is copied whole by default.
    switch (length ? text[0] : '\0') {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\0': escaped += kReplacement; break;
      default: escaped += text.substr(0, length);
    }
    // Invalid input advances by one byte, so the loop ends and picks up again at the next valid
    // sequence; a three-byte sequence cut after two bytes gives two replacements.
    text.remove_prefix(length ? length : 1);
  }
  return escaped;
}

std::string SvgDocument(const GraphPicture& picture) {
  const std::string width = std::to_string(picture.width), height = std::to_string(picture.height);
  const std::string graphWidth = std::to_string(picture.graphWidth), graphHeight = std::to_string(picture.graphHeight);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "px\" height=\"" + height +
         "px\" viewBox=\"0 0 " + width + ' ' + height + "\">\n";
  svg += "<defs><clipPath id=\"graph-area\"><rect width=\"" + graphWidth + "\" height=\"" + graphHeight +
         "\"/></clipPath></defs>\n";
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + Color(picture.paper) + "\"/>\n";
  svg += "<rect width=\"" + graphWidth + "\" height=\"" + graphHeight + "\" fill=\"" + Color(picture.background) + "\"/>\n";
  // Areas and curves are clipped to the graph's rectangle, while the marks and texts in the later
  // groups may lie outside it.
  svg += "<g clip-path=\"url(#graph-area)\" fill=\"none\" stroke-linejoin=\"round\">\n";
  for (const PictureArea& area : picture.areas)
    svg += "<polygon points=\"" + Points(area.outline) + "\" fill=\"" + Color(area.color) + "\"/>\n";
  AppendPaths(svg, picture.graphPaths);
  svg += "</g>\n<g fill=\"none\">\n";
  AppendPaths(svg, picture.marks);
  svg += "</g>\n<g font-family=\"Arial, Helvetica, sans-serif\" font-size=\"" + Number(picture.textSize) +
         "\" fill=\"" + Color(picture.ink) + "\">\n";
  for (const PictureText& text : picture.texts) {
    svg += "<text x=\"" + Number(text.at.x) + "\" y=\"" + Number(text.at.y) + '"';
    if (text.align == TextAlign::Center) svg += " text-anchor=\"middle\"";
    svg += " xml:space=\"preserve\">" + XmlText(text.text) + "</text>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

bool saveSvg(const Graph& graph, const std::string& path) {
  if (!graph.canvas().hasPixels()) return false;  // as the other pictures: no graph, no file
  // The document is complete before the file is written, and a short write makes the callback
  // report failure.
  const std::string document = SvgDocument(DescribeGraph(graph));
  return WriteFileWhole(path, [&](std::FILE* file) {
    return std::fwrite(document.data(), 1, document.size(), file) == document.size();
  });
}

}  // namespace corvane
