/*
 * Renders enhanced metafiles into memory and compares the result with what the program drew.
 * PlayMetafileBytes turns raw bytes into a temporary metafile and hands it to PlayMetafile, whose
 * Image is then fit for ShowsThePicture. That check goes from size to lines, fills and finally
 * texts and marks, and reports the first failure.
 */
#include "harness/metafile_playback.h"

#include <algorithm>
#include <vector>

#include "picture_closeness.h"

namespace corvane::e2e {
namespace {

closeness::Raster RasterOf(const Image& image) { return {image.width, image.height, image.pixels}; }

}  // namespace

// Returns an empty 0 x 0 image when no bitmap can be created; PlayMetafileBytes passes that on as
// a value, not as nullopt.
Image PlayMetafile(HENHMETAFILE metafile, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel, rows have no padding, so the bits read as one run of width * height
  // pixels.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return {};
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  PlayEnhMetaFile(dc, metafile, &all);
  // GDI may batch drawing, so it must be flushed before the bits are read directly.
  GdiFlush();
  Image image{width, height, {}};
  const auto* pixels = static_cast<const Pixel*>(bits);
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(pixels[i] & 0xFFFFFF);
  // A bitmap cannot be deleted while a device context has it selected.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return image;
}

std::optional<Image> PlayMetafileBytes(const std::string& bytes, int width, int height) {
  HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
  if (!metafile) return std::nullopt;
  Image image = PlayMetafile(metafile, width, height);
  DeleteEnhMetaFile(metafile);
  return image;
}

testing::AssertionResult ShowsThePicture(const Image& played, const Image& canvas, const GraphPicture& picture) {
  if (played.width != picture.width || played.height != picture.height)
    return testing::AssertionFailure() << "played at " << played.width << "x" << played.height;
  // Each line colour once, without the background: paths in red, blue, red and background give
  // red, blue.
  std::vector<std::uint32_t> lines;
  for (const PicturePath& path : picture.graphPaths)
    if (path.color != picture.background && std::find(lines.begin(), lines.end(), path.color) == lines.end())
      lines.push_back(path.color);
  const auto graphArea = closeness::TopLeft(RasterOf(played), canvas.width, canvas.height);
  if (auto same = closeness::ShowsTheSameLines(graphArea, RasterOf(canvas), lines, picture.background, 2); !same)
    return same;
  for (const PictureArea& area : picture.areas)
    if (auto same = closeness::ShowsTheSameFill(graphArea, RasterOf(canvas), area.color, 2); !same) return same;
  return closeness::ShowsTextsAndMarks(RasterOf(played), picture);
}

}  // namespace corvane::e2e
