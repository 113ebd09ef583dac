#pragma once
// Whether a rendering of a vector picture shows the canvas's lines within a few pixels: every pixel
// of a line colour in the canvas has a pixel of nearly that colour close by in the rendering, and
// every pixel the rendering paints clearly in one of those colours has that colour close by in the
// canvas. Renderers smooth their edges, so a pixel counts as a colour when it lies nearer to it
// than to the background.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/graph_picture.h"
#include "graph/integral_area.h"

namespace corvane::closeness {

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// An 8-bit binary portable pixmap, as ImageMagick and poppler write them.
inline std::optional<Raster> ReadPixmap(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  if (!(in >> magic >> width >> height >> maximum) || magic != "P6" || maximum != 255) return std::nullopt;
  in.get();
  Raster raster{width, height, {}};
  raster.pixels.reserve(std::size_t(width) * height);
  for (int i = 0; i < width * height; ++i) {
    unsigned char rgb[3];
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return std::nullopt;
    raster.pixels.push_back(std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2]);
  }
  return raster;
}

inline int Distance2(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
    sum += d * d;
  }
  return sum;
}

// The area of `picture` at the top left as large as `size`.
inline Raster TopLeft(const Raster& picture, int width, int height) {
  Raster part{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) part.pixels.push_back(picture.at(x, y));
  return part;
}

namespace detail {

template <class Found>
bool Near(const Raster& raster, int x, int y, int radius, Found found) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < raster.width && ny < raster.height && found(raster.at(nx, ny))) return true;
    }
  return false;
}

inline std::string Where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace detail

// colors: the line colours to compare (curves, axes), none of them the background.
inline testing::AssertionResult ShowsTheSameLines(const Raster& rendering, const Raster& canvas,
                                                  const std::vector<std::uint32_t>& colors,
                                                  std::uint32_t background, int radius) {
  if (rendering.width != canvas.width || rendering.height != canvas.height)
    return testing::AssertionFailure() << "the rendering is " << rendering.width << "x" << rendering.height
                                       << ", the canvas " << canvas.width << "x" << canvas.height;
  int missing = 0, extra = 0;
  std::string firstMissing, firstExtra;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      const std::uint32_t drawn = canvas.at(x, y);
      for (std::uint32_t color : colors) {
        if (drawn != color) continue;
        const bool shown = detail::Near(rendering, x, y, radius, [&](std::uint32_t p) {
          return Distance2(p, color) < Distance2(p, background);
        });
        if (!shown && missing++ == 0) firstMissing = detail::Where(x, y);
      }
      // The colour nearest to the rendered pixel, when it is clearly that colour.
      const std::uint32_t rendered = rendering.at(x, y);
      std::uint32_t nearest = background;
      for (std::uint32_t color : colors)
        if (Distance2(rendered, color) < Distance2(rendered, nearest)) nearest = color;
      if (nearest == background || 4 * Distance2(rendered, nearest) > Distance2(nearest, background)) continue;
      const bool drawnNear = detail::Near(canvas, x, y, radius, [&](std::uint32_t p) { return p == nearest; });
      if (!drawnNear && extra++ == 0) firstExtra = detail::Where(x, y);
    }
  if (missing == 0 && extra == 0) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure();
  if (missing) failure << missing << " line pixels of the canvas not rendered within " << radius << ", first at " << firstMissing << "; ";
  if (extra) failure << extra << " rendered line pixels not in the canvas within " << radius << ", first at " << firstExtra;
  return failure;
}

// Whether a rendering fills the canvas's area of one colour within a few pixels: the canvas's
// pixels of that colour away from its edges are rendered in nearly that colour, and the blocks the
// rendering paints in nearly that colour have it close by in the canvas (the smoothed edge of a
// line in a neighbouring tint is no block). For fills, not lines.
inline testing::AssertionResult ShowsTheSameFill(const Raster& rendering, const Raster& canvas, std::uint32_t color,
                                                 int radius) {
  constexpr int kNear = 3 * 24 * 24;
  int inside = 0, missing = 0, extra = 0;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      const bool interior = canvas.at(x, y) == color && !detail::Near(canvas, x, y, radius, [&](std::uint32_t p) {
        return p != color;
      });
      if (interior) {
        ++inside;
        missing += Distance2(rendering.at(x, y), color) >= kNear;
      }
      // A block of the fill's colour in the rendering, not a line's smoothed edge.
      const bool renderedInside = !detail::Near(rendering, x, y, 1, [&](std::uint32_t p) {
        return Distance2(p, color) >= kNear;
      });
      if (renderedInside && !detail::Near(canvas, x, y, radius, [&](std::uint32_t p) { return p == color; })) ++extra;
    }
  if (inside > 0 && missing * 100 <= inside && extra * 100 <= inside) return testing::AssertionSuccess();
  return testing::AssertionFailure() << inside << " pixels inside the fill, " << missing << " of them not rendered, "
                                     << extra << " rendered outside it";
}

inline bool Dark(std::uint32_t pixel) { return Distance2(pixel, 0) < Distance2(pixel, 0xFFFFFF); }

// Some pixel on the text's side of its baseline near its anchor is dark: the text was drawn.
inline bool TextShows(const Raster& rendering, const PictureText& text) {
  const int left = int(text.at.x) - (text.align == TextAlign::Center ? 8 : 0), right = int(text.at.x) + 8;
  for (int y = int(text.at.y) - 9; y <= int(text.at.y); ++y)
    for (int x = left; x <= right; ++x)
      if (x >= 0 && y >= 0 && x < rendering.width && y < rendering.height && Dark(rendering.at(x, y))) return true;
  return false;
}

// Every text of the picture shows beside its anchor, and every mark in its colour at its middle.
inline testing::AssertionResult ShowsTextsAndMarks(const Raster& rendering, const GraphPicture& picture) {
  for (const PictureText& text : picture.texts)
    if (!TextShows(rendering, text)) return testing::AssertionFailure() << "no text \"" << text.text << "\" shown";
  for (const PicturePath& mark : picture.marks) {
    const PicturePoint &a = mark.points.front(), &b = mark.points.back();
    const int x = int((a.x + b.x) / 2), y = int((a.y + b.y) / 2);
    const std::uint32_t shown = rendering.at(x, y);
    if (Distance2(shown, mark.color) >= Distance2(shown, picture.paper))
      return testing::AssertionFailure() << "no mark at " << detail::Where(x, y);
  }
  return testing::AssertionSuccess();
}

inline Raster RasterOf(const Canvas& canvas) {
  Raster raster{canvas.width(), canvas.height(), {}};
  raster.pixels.assign(canvas.pixels(), canvas.pixels() + canvas.width() * canvas.height());
  return raster;
}

// A rendering of the graph's picture shows what its canvas shows, within two pixels: the lines of
// the axes and of each curve its equations make (counted up to the last filled slot), and the
// shade of its integral, which is of a rectangular curve; and the picture's texts and marks.
inline void ExpectShowsTheGraph(const Raster& rendering, const Graph& graph) {
  int slots = 0;
  for (int slot = 0; slot < kEquationSlots; ++slot)
    if (!graph.equationTexts[slot].empty()) slots = slot + 1;
  const int curves = graph.options.graphMode == GraphMode::Parametric ? (slots + 1) / 2 : slots;
  std::vector<std::uint32_t> lines{graph.options.axisColor};
  for (int curve = 0; curve < curves; ++curve) lines.push_back(graph.options.graphColors[curve]);
  const Raster canvas = RasterOf(graph.canvas());
  const Raster graphArea = TopLeft(rendering, canvas.width, canvas.height);
  EXPECT_TRUE(ShowsTheSameLines(graphArea, canvas, lines, graph.options.backColor, 2));
  if (graph.integralArea) {
    const Pixel shade = AreaColor(graph.options.backColor, graph.options.graphColors[graph.integralArea->curve]);
    EXPECT_TRUE(ShowsTheSameFill(graphArea, canvas, shade, 2));
  }
  EXPECT_TRUE(ShowsTextsAndMarks(rendering, DescribeGraph(graph)));
}

}  // namespace corvane::closeness
