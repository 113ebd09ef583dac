/*
 * Draws a curve column by column as an antialiased or hard-edged stroke, slowly but plainly, to
 * serve as the reference picture. ColumnCurve first turns the samples into clamped rows and
 * straight pieces, then walks the canvas from left to right. For each sample point in a column,
 * BandAt and the round ends supply vertical spans, and AddUnion adds their union to a coverage
 * buffer with one entry per row. That buffer is shared by all columns, so the final loop over the
 * touched rows must zero what it reads before the next column starts.
 */
#pragma once
// The wide and smooth pens' rule for a rectangular curve in its plain form: at four points across
// each column, every joined piece's band and every round end that can reach it, sorted and merged
// into their union; each row gets its share of the union at each point, summed point by point in
// floats. The column pen must draw exactly these pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "graph/canvas.h"
#include "graph/curve_pen.h"

namespace corvane::plain {

namespace column_pen {

constexpr int kSubcolumns = 4;
constexpr int kPiecesBefore = 3, kPiecesAfter = 2, kPointsAround = 2;

// A vertical stretch in canvas rows, where row r covers r - 0.5 to r + 0.5.
struct Span {
  double low, high;
};

// A piece one column wide: row is its left end and rise its change to the right end. thickness is
// half the band's height measured vertically, and reach is how far the corners of a slanted band
// stick out sideways past its ends.
struct Piece {
  double row, rise, thickness, reach;
};

// Cuts the piece's rotated rectangle with a vertical line, at columns right of its left end. The
// band along the piece is trimmed by the two end lines perpendicular to it. With row 0, rise 1 and
// radius 1, at 0.5 gives a band of -0.914 to 1.914, which the ends trim to -0.5 to 1.5.
inline bool BandAt(const Piece& piece, double at, Span& span) {
  if (at < -piece.reach || at > 1 + piece.reach) return false;
  const double centre = piece.row + at * piece.rise;
  span = {centre - piece.thickness, centre + piece.thickness};
  // A flat piece has vertical ends, which the divisions by rise below cannot express.
  if (piece.rise == 0) return at >= 0 && at <= 1;
  const double first = piece.row - at / piece.rise, second = piece.row + (1 + piece.rise * piece.rise - at) / piece.rise;
  span.low = std::max(span.low, std::min(first, second));
  span.high = std::min(span.high, std::max(first, second));
  return span.low < span.high;
}

// Overlaps count once: {1, 3} and {2, 5} merge to {1, 5}, so at weight 0.25 row 2 gets 0.25, not
// 0.375. Sorts the caller's spans in place.
inline void AddUnion(std::span<Span> spans, double weight, std::vector<float>& coverage, int& lowest, int& highest) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
  const int height = static_cast<int>(coverage.size());
  for (std::size_t i = 0; i < spans.size();) {
    Span merged = spans[i++];
    while (i < spans.size() && spans[i].low <= merged.high) merged.high = std::max(merged.high, spans[i++].high);
    // Clips to the canvas's outer edges; a span wholly outside ends up with low above high and is
    // skipped.
    const double low = std::max(merged.low, -0.5), high = std::min(merged.high, height - 0.5);
    if (!(low < high)) continue;
    const int first = static_cast<int>(std::floor(low + 0.5));
    const int last = std::min(height - 1, static_cast<int>(std::floor(high + 0.5)));
    for (int row = first; row <= last; ++row) {
      const double share = std::min(high, row + 0.5) - std::max(low, row - 0.5);
      if (share > 0) coverage[row] += static_cast<float>(share * weight);
    }
    lowest = std::min(lowest, first);
    highest = std::max(highest, last);
  }
}

}  // namespace column_pen

// points[c] is column c's sample, joined[c] whether the piece from c to c + 1 is drawn.
inline void ColumnCurve(Canvas& canvas, Pixel color, PenStyle style, std::span<const PenPoint> points,
                        std::span<const std::uint8_t> joined) {
  using namespace column_pen;
  const int count = static_cast<int>(points.size());
  if (!canvas.hasPixels() || count == 0) return;
  const int width = canvas.width(), height = canvas.height();
  const double limit = 3.0 * height;
  // Moves a hard pen of even width by half a pixel both ways so that its edges fall between
  // pixels. At row 10, width 2 then covers 9.5 to 11.5, exactly rows 10 and 11, instead of half of
  // rows 9 and 11.
  const double shift = !style.smooth && style.width % 2 == 0 ? 0.5 : 0.0;
  const double radius = 0.5 * style.width;
  std::vector<double> rows(points.size());
  for (int c = 0; c < count; ++c) rows[c] = std::clamp(points[c].exactY, -limit, limit) + shift;
  std::vector<Piece> pieces(points.size());
  std::vector<std::uint8_t> ends(points.size(), 0);
  for (int k = 0; k + 1 < count; ++k) {
    if (!joined[k]) continue;
    const double rise = rows[k + 1] - rows[k], length = std::sqrt(1 + rise * rise);
    pieces[k] = {rows[k], rise, radius * length, radius * std::abs(rise) / length};
    // A point gets a round end if a joined piece touches it, so an isolated sample draws nothing.
    ends[k] = ends[k + 1] = 1;
  }
  // Half the height of a neighbouring point's disc at each sample point, or -1 where the disc is
  // missed. It depends on the offset alone, so one table serves all columns.
  std::array<std::array<double, 2 * kPointsAround + 1>, kSubcolumns> capHalf{};
  for (int sub = 0; sub < kSubcolumns; ++sub) {
    for (int offset = -kPointsAround; offset <= kPointsAround; ++offset) {
      const double across = -0.5 + (sub + 0.5) / kSubcolumns - offset - shift;
      capHalf[sub][offset + kPointsAround] = std::abs(across) < radius ? std::sqrt(radius * radius - across * across) : -1;
    }
  }
  std::vector<float> coverage(static_cast<std::size_t>(height), 0.0f);
  Pixel* const pixels = canvas.pixels();
  // Runs two columns past the last sample, because its round end can spill over there.
  for (int column = 0; column < std::min(width, count + kPointsAround); ++column) {
    int lowest = height, highest = -1;
    for (int sub = 0; sub < kSubcolumns; ++sub) {
      const double x = column - 0.5 + (sub + 0.5) / kSubcolumns;
      std::array<Span, kPiecesBefore + kPiecesAfter + 2 * kPointsAround + 1> spans;
      std::size_t found = 0;
      for (int k = std::max(0, column - kPiecesBefore); k <= std::min(count - 2, column + kPiecesAfter); ++k)
        if (joined[k] && BandAt(pieces[k], x - (k + shift), spans[found])) ++found;
      for (int offset = -kPointsAround; offset <= kPointsAround; ++offset) {
        const int c = column + offset;
        const double half = capHalf[sub][offset + kPointsAround];
        if (c >= 0 && c < count && ends[c] && half > 0) spans[found++] = {rows[c] - half, rows[c] + half};
      }
      AddUnion(std::span(spans.data(), found), 1.0 / kSubcolumns, coverage, lowest, highest);
    }
    // If nothing was hit, lowest is still height and highest -1, so the loop does not run.
    for (int row = std::max(lowest, 0); row <= highest; ++row) {
      const float share = std::min(coverage[row], 1.0f);
      coverage[row] = 0;
      Pixel& pixel = pixels[std::size_t(row) * std::size_t(width) + std::size_t(column)];
      if (!style.smooth) {
        if (share >= 0.5f) pixel = color;
        continue;
      }
      const int alpha = static_cast<int>(share * 255 + 0.5f);
      if (alpha > 0) pixel = BlendPixel(pixel, color, static_cast<unsigned>(alpha));
    }
  }
}

}  // namespace corvane::plain
