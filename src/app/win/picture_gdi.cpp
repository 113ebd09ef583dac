/*
 * Turns a GraphPicture into GDI calls on the device context it is given. DrawGraphPicture paints
 * back to front: paper, graph background, areas and graph paths clipped to the graph, then marks
 * and texts without that clip. A Placed object converts picture coordinates into the integers GDI
 * takes, so the same drawing code serves a metafile and a page. GraphMetafile records such a
 * drawing in memory, and SaveGraphMetafile copies the record's bytes into a file.
 */
#include "app/win/picture_gdi.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "graph/atomic_file.h"
#include "graph/pixel.h"

namespace corvane {

namespace {

// Metafile units per canvas pixel: the curves keep their unrounded course when a document
// enlarges the picture.
constexpr int kMetafileUnits = 16;

template <class Object>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Object>, decltype(&DeleteObject)>;

// A COLORREF keeps red in its lowest byte, hence the exchange of red and blue.
COLORREF ColorOf(Pixel pixel) { return SwapRedBlue(pixel); }

// Rounds once, after scaling and shifting: with left -7 and scale 16, x = 10.5 becomes 161.
class Placed {
 public:
  explicit Placed(const PicturePlacement& placement) : placement_(placement) {}
  int x(double x) const { return int(std::lround(placement_.left + x * placement_.scale)); }
  int y(double y) const { return int(std::lround(placement_.top + y * placement_.scale)); }
  // Never below 1: 0.3 at scale 1 would round to 0, and a font height of 0 means GDI's default
  // size.
  int length(double length) const { return std::max(1, int(std::lround(length * placement_.scale))); }
  RECT rect(double width, double height) const { return {x(0), y(0), x(width), y(height)}; }

 private:
  PicturePlacement placement_;
};

void Fill(HDC dc, const RECT& rect, Pixel color) {
  const GdiObject<HBRUSH> brush(CreateSolidBrush(ColorOf(color)), DeleteObject);
  if (brush) FillRect(dc, &rect, brush.get());
}

void PlacePoints(const std::vector<PicturePoint>& from, const Placed& placed, std::vector<POINT>& points) {
  points.clear();
  for (const PicturePoint& point : from) points.push_back({placed.x(point.x), placed.y(point.y)});
}

void DrawAreas(HDC dc, const std::vector<PictureArea>& areas, const Placed& placed) {
  std::vector<POINT> points;
  // Without the null pen, Polygon would also outline each area with the current pen.
  const HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
  for (const PictureArea& area : areas) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(ColorOf(area.color)), DeleteObject);
    if (!brush) continue;
    const HGDIOBJ previous = SelectObject(dc, brush.get());
    PlacePoints(area.outline, placed, points);
    Polygon(dc, points.data(), int(points.size()));
    // GDI does not delete a brush that is still selected, so the previous one goes back before
    // this iteration's brush is destroyed.
    SelectObject(dc, previous);
  }
  SelectObject(dc, previousPen);
}

void DrawPaths(HDC dc, const std::vector<PicturePath>& paths, const Placed& placed) {
  std::vector<POINT> points;
  for (const PicturePath& path : paths) {
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, placed.length(path.width), ColorOf(path.color)), DeleteObject);
    if (!pen) continue;
    const HGDIOBJ previous = SelectObject(dc, pen.get());
    PlacePoints(path.points, placed, points);
    Polyline(dc, points.data(), int(points.size()));
    SelectObject(dc, previous);
  }
}

void DrawTexts(HDC dc, const GraphPicture& picture, const Placed& placed) {
  // The minus sign makes this the height of the characters themselves, without the internal
  // leading that a positive cell height includes.
  const GdiObject<HFONT> font(CreateFontA(-placed.length(picture.textSize), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                          ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                          VARIABLE_PITCH | FF_SWISS, "Arial"),
                              DeleteObject);
  // If no font could be made, the texts are still drawn, in the font the context already has.
  const HGDIOBJ previous = font ? SelectObject(dc, font.get()) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorOf(picture.ink));
  for (const PictureText& text : picture.texts) {
    SetTextAlign(dc, TA_BASELINE | TA_NOUPDATECP | (text.align == TextAlign::Center ? TA_CENTER : TA_LEFT));
    TextOutA(dc, placed.x(text.at.x), placed.y(text.at.y), text.text.data(), int(text.text.size()));
  }
  if (previous) SelectObject(dc, previous);
}

}  // namespace

void DrawGraphPicture(HDC dc, const GraphPicture& picture, const PicturePlacement& placement) {
  const Placed placed(placement);
  const int saved = SaveDC(dc);
  Fill(dc, placed.rect(picture.width, picture.height), picture.paper);
  const RECT graphArea = placed.rect(picture.graphWidth, picture.graphHeight);
  Fill(dc, graphArea, picture.background);
  IntersectClipRect(dc, graphArea.left, graphArea.top, graphArea.right, graphArea.bottom);
  DrawAreas(dc, picture.areas, placed);
  DrawPaths(dc, picture.graphPaths, placed);
  // Drops the graph's clip rectangle, so that marks and texts may lie outside the graph area.
  RestoreDC(dc, saved);
  DrawPaths(dc, picture.marks, placed);
  DrawTexts(dc, picture, placed);
}

MetafileHandle GraphMetafile(const GraphPicture& picture) {
  MetafileHandle metafile(nullptr, DeleteEnhMetaFile);
  HDC screen = GetDC(nullptr);
  if (!screen) return metafile;
  // The frame in hundredths of a millimetre of the screen the metafile refers to.
  const int millimetresX = GetDeviceCaps(screen, HORZSIZE), pixelsX = GetDeviceCaps(screen, HORZRES);
  const int millimetresY = GetDeviceCaps(screen, VERTSIZE), pixelsY = GetDeviceCaps(screen, VERTRES);
  // On a screen 508 mm and 1920 pixels wide, a picture of 800 pixels gives MulDiv(800, 50800,
  // 1920) = 21167, about 211.7 mm.
  const RECT frame{0, 0, MulDiv(picture.width, millimetresX * 100, pixelsX), MulDiv(picture.height, millimetresY * 100, pixelsY)};
  HDC dc = CreateEnhMetaFileA(screen, nullptr, &frame, "Corvane\0Graph\0");
  ReleaseDC(nullptr, screen);
  if (!dc) return metafile;
  // Sixteen logical units make one device pixel. The mode is set first, because the fixed mapping
  // modes ignore both extent calls.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, kMetafileUnits, kMetafileUnits, nullptr);
  SetViewportExtEx(dc, 1, 1, nullptr);
  DrawGraphPicture(dc, picture, {-kPixelCentre * kMetafileUnits, -kPixelCentre * kMetafileUnits, double(kMetafileUnits)});
  // Closing also ends the device context, so no DeleteDC follows; a null result leaves the
  // returned handle empty.
  metafile.reset(CloseEnhMetaFile(dc));
  return metafile;
}

bool SaveGraphMetafile(const GraphPicture& picture, const std::string& path) {
  const MetafileHandle metafile = GraphMetafile(picture);
  if (!metafile) return false;
  // With no buffer the call only reports the size needed; the second call must copy exactly that
  // many bytes.
  const UINT size = GetEnhMetaFileBits(metafile.get(), 0, nullptr);
  std::vector<BYTE> bytes(size);
  if (size == 0 || GetEnhMetaFileBits(metafile.get(), size, bytes.data()) != size) return false;
  return WriteFileWhole(path, [&](std::FILE* file) { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); });
}

}  // namespace corvane
