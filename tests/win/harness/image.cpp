#include "harness/image.h"

#include <charconv>
#include <cstring>

#include "graph/bitmap_file.h"
#include "graph/canvas.h"

namespace corvane::e2e {
namespace {

std::string Hex(Pixel value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  const std::string text(digits, end);
  return std::string(text.size() < 6 ? 6 - text.size() : 0, '0') + text;
}

void CreateFoldersFor(const std::string& path) {
  for (std::size_t i = 0; i < path.size(); ++i)
    if ((path[i] == '/' || path[i] == '\\') && i > 2) CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
}

}  // namespace

Image CaptureScreen(const RECT& area) {
  Image image;
  image.width = area.right - area.left;
  image.height = area.bottom - area.top;
  if (image.width <= 0 || image.height <= 0) return {};

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, image.width, image.height, screen, area.left, area.top, SRCCOPY);
    SelectObject(memory, previous);
    GdiFlush();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    std::memcpy(image.pixels.data(), bits, image.pixels.size() * sizeof(Pixel));
    for (Pixel& pixel : image.pixels) pixel &= 0xFFFFFF;
  } else {
    image = {};
  }
  if (bitmap) DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

bool SaveImage(const Image& image, const std::string& path) {
  if (image.pixels.empty()) return false;
  Canvas canvas(image.width, image.height);
  if (!canvas.hasPixels()) return false;
  std::memcpy(canvas.pixels(), image.pixels.data(), image.pixels.size() * sizeof(Pixel));
  CreateFoldersFor(path);
  return saveBitmap(canvas, path);
}

testing::AssertionResult SameImage(const Image& actual, const Image& expected) {
  if (actual.width != expected.width || actual.height != expected.height)
    return testing::AssertionFailure()
           << "size " << actual.width << "x" << actual.height << ", expected " << expected.width
           << "x" << expected.height;
  std::size_t differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < actual.pixels.size(); ++i)
    if (actual.pixels[i] != expected.pixels[i] && differing++ == 0) first = i;
  if (differing == 0) return testing::AssertionSuccess();
  const int x = static_cast<int>(first % actual.width);
  const int y = static_cast<int>(first / actual.width);
  return testing::AssertionFailure()
         << differing << " of " << actual.pixels.size() << " pixels differ; first at (" << x << ","
         << y << "): " << Hex(actual.at(x, y)) << ", expected " << Hex(expected.at(x, y));
}

}  // namespace corvane::e2e
