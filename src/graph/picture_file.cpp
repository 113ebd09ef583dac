#include "graph/picture_file.h"

#include <algorithm>

#include "graph/bitmap_file.h"
#include "graph/png_file.h"

namespace corvane {

PictureFormat PictureFormatOf(std::string_view path) {
  constexpr std::string_view kPng = ".png";
  if (path.size() < kPng.size()) return PictureFormat::Bitmap;
  const std::string_view end = path.substr(path.size() - kPng.size());
  const bool png = std::equal(end.begin(), end.end(), kPng.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
  });
  return png ? PictureFormat::Png : PictureFormat::Bitmap;
}

bool savePicture(const Canvas& canvas, const std::string& path) {
  return PictureFormatOf(path) == PictureFormat::Png ? savePng(canvas, path)
                                                     : saveBitmap(canvas, path);
}

}  // namespace corvane
