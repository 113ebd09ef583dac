/*
 * Picks a picture format from the ending of a path and hands the graph to that format's writer,
 * whose result goes straight back to the caller.
 */
#include "graph/picture_file.h"

#include <algorithm>
#include <utility>

#include "graph/bitmap_file.h"
#include "graph/graph.h"
#include "graph/png_file.h"
#include "graph/svg_file.h"

namespace corvane {

namespace {

bool EndsWithInAnyCase(std::string_view path, std::string_view lowerEnd) {
  // Without this test a path shorter than the ending would wrap the unsigned subtraction below,
  // and substr would throw.
  if (path.size() < lowerEnd.size()) return false;
  const std::string_view end = path.substr(path.size() - lowerEnd.size());
  return std::equal(end.begin(), end.end(), lowerEnd.begin(), [](char a, char b) {
    // Only the path's letters are folded, so lowerEnd must be in lower case: ".PNG" in a path
    // matches ".png".
    return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
  });
}

}  // namespace

PictureFormat PictureFormatOf(std::string_view path) {
  constexpr std::pair<std::string_view, PictureFormat> kEndings[] = {
      {".png", PictureFormat::Png}, {".svg", PictureFormat::Svg}, {".emf", PictureFormat::Metafile}};
  for (const auto& [ending, format] : kEndings)
    if (EndsWithInAnyCase(path, ending)) return format;
  return PictureFormat::Bitmap;
}

bool savePicture(const Graph& graph, const std::string& path) {
  switch (PictureFormatOf(path)) {
    case PictureFormat::Png: return savePng(graph.canvas(), path);
    case PictureFormat::Svg: return saveSvg(graph, path);
    case PictureFormat::Metafile: return false;
    case PictureFormat::Bitmap: break;
  }
  return saveBitmap(graph.canvas(), path);
}

}  // namespace corvane
