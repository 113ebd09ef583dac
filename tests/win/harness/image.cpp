/*
 * Takes pictures from the screen or of an icon, saves them and compares them. Both kinds of
 * picture are drawn by GDI into a DibSurface, whose bits are then copied into an Image, so the
 * result outlives the surface. The unused top byte of each pixel is cleared on the way, and
 * comparison is exact, without tolerance. Bad sizes and failed surfaces give an empty Image rather
 * than an error.
 */
#include "harness/image.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "graph/bitmap_file.h"
#include "graph/canvas.h"
#include "graph/picture_file.h"
#include "graph/png_file.h"

namespace corvane::e2e {
namespace {

// Pads to six digits: 0xff becomes "0000ff". Eight characters are enough for a 32-bit value.
std::string Hex(Pixel value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  const std::string text(digits, end);
  return std::string(text.size() < 6 ? 6 - text.size() : 0, '0') + text;
}

void CreateFoldersFor(const std::string& path) {
  // Creates each parent in turn; i > 2 passes over the root's slash. "C:\out\a.png" creates
  // "C:\out" only. A folder that already exists makes the call fail, which does no harm.
  for (std::size_t i = 0; i < path.size(); ++i)
    if ((path[i] == '/' || path[i] == '\\') && i > 2) CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
}

// A 32-bit top-down DIB section selected into a memory DC for the lifetime of the object.
class DibSurface {
 public:
  DibSurface(int width, int height) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (bitmap_) previous_ = SelectObject(dc_, bitmap_);
  }
  ~DibSurface() {
    if (bitmap_) {
      // The bitmap has to leave the DC before it can be deleted.
      SelectObject(dc_, previous_);
      DeleteObject(bitmap_);
    }
    DeleteDC(dc_);
  }
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  bool ready() const { return bitmap_ && bits_; }
  HDC dc() const { return dc_; }
  Pixel* pixels() const { return static_cast<Pixel*>(bits_); }
  Image image() const {
    // GDI may still hold drawing calls in its batch; the bits are complete only after the flush.
    GdiFlush();
    Image image{width_, height_, {}};
    image.pixels.assign(pixels(), pixels() + static_cast<std::size_t>(width_) * height_);
    // GDI does not keep the top byte meaningful, so without the mask equal colours could compare
    // as different.
    for (Pixel& pixel : image.pixels) pixel &= 0xFFFFFF;
    return image;
  }

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace

Image CaptureScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return {};
  DibSurface surface(width, height);
  if (!surface.ready()) return {};
  HDC screen = GetDC(nullptr);
  BitBlt(surface.dc(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return surface.image();
}

Image DrawIconImage(HICON icon, int width, int height, Pixel background) {
  if (width <= 0 || height <= 0) return {};
  DibSurface surface(width, height);
  if (!surface.ready()) return {};
  // The background is laid down first, since the icon's transparent parts let it show through.
  std::fill(surface.pixels(), surface.pixels() + static_cast<std::size_t>(width) * height,
            background);
  DrawIconEx(surface.dc(), 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  return surface.image();
}

bool SaveImage(const Image& image, const std::string& path) {
  if (image.pixels.empty()) return false;
  Canvas canvas(image.width, image.height);
  if (!canvas.hasPixels()) return false;
  // Relies on the image holding exactly width times height pixels, the canvas's own size.
  std::memcpy(canvas.pixels(), image.pixels.data(), image.pixels.size() * sizeof(Pixel));
  CreateFoldersFor(path);
  // Any path not recognised as PNG is written as a bitmap.
  return PictureFormatOf(path) == PictureFormat::Png ? savePng(canvas, path) : saveBitmap(canvas, path);
}

testing::AssertionResult SameImage(const Image& actual, const Image& expected) {
  // Sizes must agree before the pixels are compared, because the loop uses one index for both.
  if (actual.width != expected.width || actual.height != expected.height)
    return testing::AssertionFailure()
           << "size " << actual.width << "x" << actual.height << ", expected " << expected.width
           << "x" << expected.height;
  std::size_t differing = 0;
  std::size_t first = 0;
  // The count goes up only on a difference, so first keeps the index of the earliest one.
  for (std::size_t i = 0; i < actual.pixels.size(); ++i)
    if (actual.pixels[i] != expected.pixels[i] && differing++ == 0) first = i;
  if (differing == 0) return testing::AssertionSuccess();
  // Rows lie one after another: index 25 in a picture 10 wide is (5, 2).
  const int x = static_cast<int>(first % actual.width);
  const int y = static_cast<int>(first / actual.width);
  return testing::AssertionFailure()
         << differing << " of " << actual.pixels.size() << " pixels differ; first at (" << x << ","
         << y << "): " << Hex(actual.at(x, y)) << ", expected " << Hex(expected.at(x, y));
}

}  // namespace corvane::e2e
