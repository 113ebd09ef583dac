#pragma once
// How the plotters' pieces reach the canvas: the 1-pixel walk of the plain pen, or, for a wider
// or smooth pen, the ideal line of its width between the pixel centres of the piece's ends.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "graph/canvas.h"
#include "graph/plot_segment.h"

namespace corvane {

constexpr int kMinLineWidth = 1;
constexpr int kMaxLineWidth = 3;

struct PenStyle {
  int width = kMinLineWidth;  // pixels
  bool smooth = false;        // anti-aliased: each pixel takes the colour by how much the line covers it
  bool plain() const { return width == kMinLineWidth && !smooth; }
};

// One smooth curve's coverage of the canvas: where its pieces overlap (at every join) a pixel
// counts once, with the most any piece covers it; blended into the canvas when the curve is done.
// Its memory is kept from curve to curve.
class CoverageMask {
 public:
  void Prepare(int width, int height);
  void Cover(std::size_t index, std::uint8_t alpha) {
    std::uint8_t& kept = alpha_[index];
    if (kept == 0) touched_.push_back(static_cast<std::uint32_t>(index));
    if (alpha > kept) kept = alpha;
  }
  // Blends color into every pixel covered, by its coverage, and leaves the mask empty.
  void BlendInto(Pixel* pixels, Pixel color);

 private:
  std::vector<std::uint8_t> alpha_;  // 0 everywhere between curves
  std::vector<std::uint32_t> touched_;
};

// A piece's end: the pixel the plain pen's walk starts or ends at, and the exact position (in
// pixels, the pixels' centres at whole numbers) that the other pens' ideal line runs through.
struct PenPoint {
  std::int32_t x, y;
  double exactX, exactY;
};

// under with over blended in by alpha (0 to 255), channel by channel, rounded: (from (255 - alpha)
// + to alpha + 127) / 255. Red and blue are blended side by side in one word, as no channel's sum
// reaches 2^16, and v / 255 is (v + 1 + v / 256) / 256 for every such sum.
inline Pixel BlendPixel(Pixel under, Pixel over, unsigned alpha) {
  const auto blend = [alpha](Pixel from, Pixel to, Pixel mask) {
    const Pixel ones = mask & 0x010101;
    const Pixel sum = (from & mask) * (255 - alpha) + (to & mask) * alpha + ones * 127;
    return (sum + ones + (sum >> 8 & mask)) >> 8 & mask;
  };
  return blend(under, over, 0xFF00FF) | blend(under >> 8, over >> 8, 0xFF) << 8;
}

class CurvePen {
 public:
  CurvePen(Canvas& canvas, Pixel color, PenStyle style, CoverageMask& mask);
  // A smooth curve reaches the canvas here, once all its pieces are known.
  ~CurvePen();
  CurvePen(const CurvePen&) = delete;
  CurvePen& operator=(const CurvePen&) = delete;

  // A rectangular curve whole: points[c] is column c's sample (its x is c), joined[c] whether the
  // piece from column c to c + 1 is drawn. The plain pen steps each joined piece; the others give
  // each pixel once the share of it the ideal line covers, measured at a few points across its
  // column, so the pieces' overlaps cost nothing.
  void ColumnCurve(std::span<const PenPoint> points, std::span<const std::uint8_t> joined);
  // The piece between any two points, both ends included.
  void Segment(const PenPoint& from, const PenPoint& to) {
    if (style_.plain()) return DrawPlotSegment(canvas_, from.x, from.y, to.x, to.y, color_);
    IdealLine(from.exactX, from.exactY, to.exactX, to.exactY);
  }

 private:
  void IdealLine(double x0, double y0, double x1, double y1);

  Canvas& canvas_;
  Pixel color_;
  PenStyle style_;
  CoverageMask& mask_;
};

}  // namespace corvane
