/*
 * Prints the graph as a one-page document. PrintGraphPage reads the printer's measurements through
 * GeometryOf, has LayOutPage place title and picture, and only then opens the document and draws.
 * The caller keeps ownership of the device context.
 */
#include "app/win/print_page.h"

#include <cmath>
#include <memory>
#include <type_traits>

#include "app/win/picture_gdi.h"
#include "graph/page_layout.h"

namespace corvane {

namespace {

PageGeometry GeometryOf(HDC printer) {
  PageGeometry page;
  // Paper size and offsets are in device pixels, like HORZRES and VERTRES, which cover the
  // printable part only.
  page.paperWidth = GetDeviceCaps(printer, PHYSICALWIDTH);
  page.paperHeight = GetDeviceCaps(printer, PHYSICALHEIGHT);
  page.printableLeft = GetDeviceCaps(printer, PHYSICALOFFSETX);
  page.printableTop = GetDeviceCaps(printer, PHYSICALOFFSETY);
  page.printableWidth = GetDeviceCaps(printer, HORZRES);
  page.printableHeight = GetDeviceCaps(printer, VERTRES);
  page.dotsPerInch = GetDeviceCaps(printer, LOGPIXELSX);
  return page;
}

void DrawTitle(HDC printer, const PageLayout& layout, const std::string& title) {
  using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)>;
  const Font font(CreateFontA(-int(std::lround(layout.titleSize)), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                              ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              VARIABLE_PITCH | FF_SWISS, "Arial"),
                  DeleteObject);
  const HGDIOBJ previous = font ? SelectObject(printer, font.get()) : nullptr;
  SetBkMode(printer, TRANSPARENT);
  SetTextColor(printer, RGB(0, 0, 0));
  SetTextAlign(printer, TA_BASELINE | TA_CENTER | TA_NOUPDATECP);
  TextOutA(printer, int(std::lround(layout.titleX)), int(std::lround(layout.titleBaseline)), title.data(),
           int(title.size()));
  if (previous) SelectObject(printer, previous);
}

}  // namespace

bool PrintGraphPage(HDC printer, const GraphPicture& picture, const std::string& title) {
  const PageLayout layout = LayOutPage(GeometryOf(printer), picture.width, picture.height);
  // Written as a negated comparison so that a NaN scale is refused too, before any document is
  // started.
  if (!(layout.pictureScale > 0)) return false;
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = title.c_str();
  if (StartDocA(printer, &document) <= 0) return false;
  if (StartPage(printer) <= 0) {
    // Once StartDocA has succeeded, a failing page must abort the document rather than leave it
    // open.
    AbortDoc(printer);
    return false;
  }
  DrawTitle(printer, layout, title);
  // The shift is in printer dots, not scaled: at left 300 and scale 1, x = 10.5 lands on 310
  // instead of 311.
  DrawGraphPicture(printer, picture,
                   {layout.pictureLeft - kPixelCentre, layout.pictureTop - kPixelCentre, layout.pictureScale});
  if (EndPage(printer) <= 0) {
    AbortDoc(printer);
    return false;
  }
  return EndDoc(printer) > 0;
}

}  // namespace corvane
