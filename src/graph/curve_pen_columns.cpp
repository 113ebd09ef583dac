// The wide and smooth pens on a rectangular curve: column by column, each pixel once, by its share
// of the union of the pieces' bands and round ends, measured at four points across the column.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "graph/curve_pen.h"
#include "graph/plot_segment.h"

namespace corvane {
namespace {

constexpr int kSubcolumns = 4;  // points across a column at which the line is measured
constexpr double kSubcolumnWeight = 1.0 / kSubcolumns;
// Pieces and sample points whose ideal line can reach a column: the line's half width is at most
// 1.5 pixels, and the pixel's own half width is added.
constexpr int kPiecesBefore = 3, kPiecesAfter = 2;
constexpr int kPointsAround = 2;
constexpr int kMostSpans = kPiecesBefore + kPiecesAfter + 1 + 2 * kPointsAround + 1;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Two neighbouring points of a column are measured at once, in a vector of two doubles (the
// compilers' vector extension: one SSE2 instruction for both, in either build). Every operation
// rounds each lane as the same operation on a double does.
using Pair = double __attribute__((vector_size(16)));
using PairIndex = std::int32_t __attribute__((vector_size(8)));
using FloatPair = float __attribute__((vector_size(8)));
constexpr int kPairs = kSubcolumns / 2;

// The floor of values from 0 to 2^31, by truncation.
Pair Floor(Pair values) { return __builtin_convertvector(__builtin_convertvector(values, PairIndex), Pair); }

// std::min and std::max, for a double or a pair.
template <typename Value>
Value Min(Value a, Value b) {
  return b < a ? b : a;
}
template <typename Value>
Value Max(Value a, Value b) {
  return a < b ? b : a;
}

// Rows from low to high, of a point or a pair; none where low lies above high.
template <typename Value>
struct Rows {
  Value low, high;
};
using Span = Rows<double>;

// A pair kept on the heap, which 32-bit Windows aligns to 8 bytes only where the vector types take
// 16 for granted: read and written unaligned.
using StoredPair __attribute__((aligned(8))) = Pair;

// One joined piece from column k to k + 1, as its band of the line's half width meets a column.
struct Piece {
  double row, rise;       // at its start; the rise over its one column
  double thickness;       // half the band's height at a given x
  double firstAt, lastAt;  // how far it reaches across: -reach and 1 + reach, of its columns
  double lengthSquared;   // 1 + rise²
};
// The same in both lanes of a pair, for a pair of points at a time.
struct PairPiece {
  StoredPair row, rise, thickness, firstAt, lastAt, lengthSquared;
};
static_assert(alignof(PairPiece) == alignof(double));

PairPiece InBothLanes(const Piece& piece) {
  const auto both = [](double value) { return StoredPair{value, value}; };
  return {both(piece.row), both(piece.rise), both(piece.thickness), both(piece.firstAt), both(piece.lastAt),
          both(piece.lengthSquared)};
}
Piece InFirstLane(const PairPiece& piece) {
  return {piece.row[0], piece.rise[0], piece.thickness[0], piece.firstAt[0], piece.lastAt[0], piece.lengthSquared[0]};
}

// The rows the band covers at x, at being x less the piece's start: within the half width of the
// line, measured across it, and with their foot on the piece; none where it does not reach. A
// flat piece's divisions give infinities (at is never 0 or 1: a subcolumn lies an eighth of a
// column off the quarters), so its foot is unbounded and its reach alone cuts it, to its columns.
template <typename Value, typename AnyPiece>
Rows<Value> BandAt(const AnyPiece& piece, Value at) {
  const Value row = piece.row, rise = piece.rise, thickness = piece.thickness, lengthSquared = piece.lengthSquared;
  const Value centre = row + at * rise;
  const Value low = centre - thickness, high = centre + thickness;
  // The foot on the piece: 0 <= (at + (y - row) rise) / (1 + rise²) <= 1.
  const Value first = row - at / rise, second = row + (lengthSquared - at) / rise;
  const Value footLow = Max(low, Min(first, second)), footHigh = Min(high, Max(first, second));
  const auto reaches = (at >= piece.firstAt) & (at <= piece.lastAt) & (footLow < footHigh);
  const Value none = Value{} + kInfinity;
  return {reaches ? footLow : none, reaches ? footHigh : -none};
}

// The union of spans as disjoint spans, ascending: sorted by their starts, those that overlap or
// touch joined.
int SortedUnion(std::span<Span> spans, Span* merged) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
  int count = 0;
  for (std::size_t i = 0; i < spans.size();) {
    Span& span = merged[count++] = spans[i++];
    while (i < spans.size() && spans[i].low <= span.high) span.high = std::max(span.high, spans[i++].high);
  }
  return count;
}

// The union at a pair of points, one span at each, grown span by span from the column's own round
// end. The widest gap between a span and the union it joined is kept: where it is positive, a
// span neither overlapped nor touched the union, and the point is left to the sorted union.
struct GrownPair {
  Rows<Pair> grown;
  Pair gap = Pair{} - kInfinity;

  void add(const Rows<Pair>& span) {
    // No span (low above high) leaves no gap: the gap is measured from its ends in order.
    const Pair low = Min(span.low, span.high), high = Max(span.low, span.high);
    gap = Max(gap, Max(low - grown.high, grown.low - high));
    grown.low = Min(grown.low, span.low);
    grown.high = Max(grown.high, span.high);
  }
};

// A span of a subcolumn inside the canvas's rows: the rows it reaches, and those it covers whole
// (a share of exactly 1: [row - 1/2, row + 1/2] lies within it).
struct SpanRows {
  double low, high;
  int first, last;
  int firstWhole, lastWhole;
};

// The part of a span inside the canvas's rows, if any.
bool ClipToRows(double spanLow, double spanHigh, int height, SpanRows& rows) {
  const double low = std::max(spanLow, -0.5), high = std::min(spanHigh, height - 0.5);
  if (!(low < high)) return false;
  // Both at least 0: truncation is the floor.
  const int first = static_cast<int>(low + 0.5), last = std::min(height - 1, static_cast<int>(high + 0.5));
  // The rounding of low + 1/2 and high + 1/2 moves the whole rows by a row at most (two at the
  // bottom, where the canvas's last row may have been taken).
  const int firstWhole = first + (first - 0.5 < low);
  int lastWhole = last - (last + 0.5 > high);
  lastWhole -= lastWhole + 0.5 > high;
  // Held to the rows it reaches, the span gives every row outside them no share (the rounding
  // may leave a sliver beside them), and those inside the same.
  rows = {std::max(low, first - 0.5), std::min(high, last + 0.5), first, last, firstWhole, lastWhole};
  return true;
}

// A column's spans inside the canvas: one at most at each subcolumn, held lane by lane to be
// measured a pair of points at a time; or any number, subcolumn by subcolumn, each subcolumn's
// ascending.
class ColumnSpans {
 public:
  // Each subcolumn's union is one span: as ClipToRows, a pair at a time.
  void SetLanes(const std::array<Rows<Pair>, kPairs>& unions, int height) {
    lanes_ = true;
    const Pair one = Pair{} + 1.0, noRow = Pair{} + height;
    Pair lowest = noRow, highest = -one, firstMiddle = Pair{}, lastMiddle = Pair{} + (height - 1), spans = Pair{};
    for (int pair = 0; pair < kPairs; ++pair) {
      const Pair low = Max(unions[pair].low, Pair{} - 0.5), high = Min(unions[pair].high, Pair{} + (height - 0.5));
      const auto inside = low < high;
      const Pair first = Floor(low + 0.5), last = Min(Floor(high + 0.5), Pair{} + (height - 1));
      const Pair firstWhole = first + (first - 0.5 < low ? one : Pair{});
      Pair lastWhole = last - (last + 0.5 > high ? one : Pair{});
      lastWhole -= lastWhole + 0.5 > high ? one : Pair{};
      // A subcolumn whose span has no rows inside reaches none, and covers none whole; as
      // ClipToRows, the span is held to the rows it reaches. Kept in quarters of a row, each
      // subcolumn's weight: a share is then measured in its weight at once, exactly (a power of two).
      low_[pair] = inside ? Max(low, first - 0.5) * kSubcolumnWeight : Pair{};
      high_[pair] = inside ? Min(high, last + 0.5) * kSubcolumnWeight : Pair{};
      lowest = Min(lowest, inside ? first : noRow), highest = Max(highest, inside ? last : -one);
      firstMiddle = Max(firstMiddle, inside ? firstWhole : Pair{});
      lastMiddle = Min(lastMiddle, inside ? lastWhole : Pair{} + (height - 1));
      spans += inside ? one : Pair{};
    }
    lowest_ = static_cast<int>(std::min(lowest[0], lowest[1]));
    highest_ = static_cast<int>(std::max(highest[0], highest[1]));
    middle_ = {static_cast<int>(std::max(firstMiddle[0], firstMiddle[1])), static_cast<int>(std::min(lastMiddle[0], lastMiddle[1]))};
    middleSpans_ = static_cast<int>(spans[0] + spans[1]);
  }
  // Starts a column measured subcolumn by subcolumn, by AddSubcolumn in their order.
  void ClearSubcolumns(int height) {
    lanes_ = false;
    count_ = 0;
    lowest_ = height, highest_ = -1;
    middle_ = {0, -1};  // left to the coverage of each row
    middleSpans_ = 0;
  }
  void AddSubcolumn(const Span* merged, int mergedCount, int height) {
    for (int i = 0; i < mergedCount; ++i) {
      if (!ClipToRows(merged[i].low, merged[i].high, height, spans_[count_])) continue;
      Include(spans_[count_++]);
    }
  }

  // The rows any span reaches.
  int lowest() const { return lowest_; }
  int highest() const { return highest_; }
  // Rows that each subcolumn either covers whole or does not reach, the same subcolumns for all:
  // their coverage is a quarter for each of those it covers (exactly: quarters add up exactly).
  Rows<int> middle() const { return middle_; }
  float middleCoverage() const { return static_cast<float>(kSubcolumnWeight) * static_cast<float>(middleSpans_); }

  // Whether the column was measured by SetLanes.
  bool lanes() const { return lanes_; }

  // A row's coverage: its share of each span, subcolumn by subcolumn, added in floats; of a
  // column measured by SetLanes here, by AddSubcolumn in CoverageOf.
  float LanesCoverageOf(int row) const {
    const double y = row;
    const double quarterTop = (y - 0.5) * kSubcolumnWeight, quarterBottom = (y + 0.5) * kSubcolumnWeight;
    const Pair top{quarterTop, quarterTop}, bottom{quarterBottom, quarterBottom};
    std::array<FloatPair, kPairs> terms;
    for (int pair = 0; pair < kPairs; ++pair) {
      const Pair share = Min(high_[pair], bottom) - Max(low_[pair], top);
      // A share not counted is added as a zero, which leaves the sum as it is.
      terms[pair] = __builtin_convertvector(share > 0.0 ? share : Pair{}, FloatPair);
    }
    static_assert(kPairs == 2);
    return terms[0][0] + terms[0][1] + terms[1][0] + terms[1][1];
  }
  float CoverageOf(int row) const {
    const double y = row;
    float coverage = 0;
    for (int i = 0; i < count_; ++i) {
      const SpanRows& span = spans_[i];
      const double share = std::min(span.high, y + 0.5) - std::max(span.low, y - 0.5);
      if (share > 0) coverage += static_cast<float>(share * kSubcolumnWeight);
    }
    return coverage;
  }

 private:
  void Include(const SpanRows& rows) {
    lowest_ = std::min(lowest_, rows.first);
    highest_ = std::max(highest_, rows.last);
  }

  bool lanes_ = true;
  int lowest_ = 0, highest_ = -1;
  Rows<int> middle_{0, -1};
  int middleSpans_ = 0;
  // Lane by lane, by pair of points: each subcolumn's span; a subcolumn without one reaches no row.
  std::array<Pair, kPairs> low_, high_;
  // Subcolumn by subcolumn.
  std::array<SpanRows, kSubcolumns * kMostSpans> spans_;
  int count_ = 0;
};

// A few offsets from a column, kept without the heap: a curve's pen is made for every curve.
class Offsets {
 public:
  void add(int offset) { offsets_[count_++] = offset; }
  const int* begin() const { return offsets_.data(); }
  const int* end() const { return offsets_.data() + count_; }

 private:
  std::array<int, 2 * kPointsAround + 1> offsets_{};
  int count_ = 0;
};

// One curve's pieces and round ends, measured column by column.
class ColumnShapes {
 public:
  ColumnShapes(std::span<const PenPoint> points, std::span<const std::uint8_t> joined, PenStyle style, int height)
      : count_(static_cast<int>(points.size())),
        height_(height),
        samples_(kPiecesBefore + points.size() + kPointsAround + kPiecesAfter + 1) {
    // As the segments' ideal line: a plain pen of even width runs half a pixel down and right.
    const double shift = !style.smooth && style.width % 2 == 0 ? 0.5 : 0.0;
    const double limit = 3.0 * height, radius = 0.5 * style.width;
    // The half width, and a little more; a NaN row reaches neither side.
    const double reach = radius + 1e-6;
    for (int c = 0; c < count_; ++c) {
      const double row = std::clamp(points[c].exactY, -limit, limit) + shift;
      sample(c).row = row;
      sample(c).sides = (row + reach >= -0.5 ? kBelowTheTop : 0) | (row - reach <= height - 0.5 ? kAboveTheBottom : 0);
    }
    for (int k = 0; k + 1 < count_; ++k) {
      if (!joined[k]) continue;
      const double row = sample(k).row, rise = sample(k + 1).row - row, length = std::sqrt(1 + rise * rise);
      const double reach = radius * std::abs(rise) / length;
      sample(k).piece = InBothLanes({row, rise, radius * length, -reach, 1 + reach, 1 + rise * rise});
      sample(k).joined = true;
      sample(k).end = sample(k + 1).end = true;
      // Rows beyond any number (a range too wide for doubles) are left to the sorted union.
      if (std::isnan(rise)) grows_ = false;
    }
    // A point's place along a piece is the same at every column: exactly, as x less the piece's
    // start, both multiples of an eighth.
    for (int offset = -kPiecesBefore; offset <= kPiecesAfter; ++offset)
      for (int sub = 0; sub < kSubcolumns; ++sub)
        along_[offset + kPiecesBefore][sub / 2][sub % 2] = -0.5 + (sub + 0.5) / kSubcolumns - offset - shift;
    for (int offset = -kPointsAround; offset <= kPointsAround; ++offset) {
      bool reaches = false, reachesAll = true;
      for (int sub = 0; sub < kSubcolumns; ++sub) {
        const double across = -0.5 + (sub + 0.5) / kSubcolumns - offset - shift;
        const double half = std::abs(across) < radius ? std::sqrt(radius * radius - across * across) : -kInfinity;
        capHalf_[offset + kPointsAround][sub / 2][sub % 2] = half;
        reaches |= half > 0;
        reachesAll &= half > 0;
      }
      // The union is grown from the column's own round end, which must reach every point.
      if (offset == 0) grows_ &= reachesAll;
      else if (reaches) endOffsets_.add(offset);
    }
    // The union grows from the column's own round end by its two pieces, then their far ends and
    // the other ends, then the pieces beyond: each meets what was there. Only the pieces that can
    // reach a column at all, within their half width beyond their columns and a little more.
    const auto mayReach = [&](int offset) {
      return offset + shift - (radius + 1e-6) <= 0.375 && offset + shift + 1 + (radius + 1e-6) >= -0.375;
    };
    for (const int offset : {-1, 0}) if (mayReach(offset)) nearBands_.add(offset);
    for (const int offset : {-2, 1, -3, 2}) if (mayReach(offset)) farBands_.add(offset);
  }

  int columns(int width) const { return std::min(width, count_ + kPointsAround); }

  // Whether anything of the curve around the column can lie on the canvas: every shape lies within
  // the half width of the rows of the samples that reach it (a little more is taken), so not when
  // those rows all lie above or all below the canvas.
  bool ReachesCanvas(int column) const {
    unsigned sides = 0;
    for (int k = column - kPiecesBefore; k <= column + kPiecesAfter + 1; ++k) sides |= sample(k).sides;
    return sides == (kBelowTheTop | kAboveTheBottom);
  }

  // The union of the bands and round ends that reach each point of the column, inside the canvas.
  void Measure(int column, ColumnSpans& spans) const {
    std::array<GrownPair, kPairs> grown;
    const bool grows = grows_ && sample(column).end;
    if (grows) Grow(column, grown);
    if (grows && std::none_of(grown.begin(), grown.end(), [](const GrownPair& pair) { return pair.gap[0] > 0 || pair.gap[1] > 0; })) {
      spans.SetLanes({grown[0].grown, grown[1].grown}, height_);
      return;
    }
    spans.ClearSubcolumns(height_);
    for (int sub = 0; sub < kSubcolumns; ++sub) {
      const GrownPair& pair = grown[sub / 2];
      const int lane = sub % 2;
      if (grows && !(pair.gap[lane] > 0)) {
        const Span span{pair.grown.low[lane], pair.grown.high[lane]};
        spans.AddSubcolumn(&span, 1, height_);
        continue;
      }
      std::array<Span, kMostSpans> gathered, merged;
      const std::size_t found = PlainSpans(column, sub, gathered.data());
      spans.AddSubcolumn(merged.data(), SortedUnion(std::span(gathered.data(), found), merged.data()), height_);
    }
  }

 private:
  // Sample k's row and piece to the next; none beyond the curve, as far as the columns' windows go.
  struct Sample {
    // Only the flags are cleared: the piece is set where it is drawn, and read nowhere else.
    Sample() {}
    double row = 0;
    PairPiece piece;      // the same in both lanes: measured a pair of points at a time
    bool joined = false;  // the piece is drawn
    bool end = false;     // the sample ends a joined piece: a round end
    // Whether the rows within its half width reach below the canvas's top edge, and above its
    // bottom edge.
    std::uint8_t sides = 0;
  };
  static constexpr std::uint8_t kBelowTheTop = 1, kAboveTheBottom = 2;

  Sample& sample(int k) { return samples_[k + kPiecesBefore]; }
  const Sample& sample(int k) const { return samples_[k + kPiecesBefore]; }

  void Grow(int column, std::array<GrownPair, kPairs>& grown) const {
    const double row = sample(column).row;
    for (int pair = 0; pair < kPairs; ++pair) {
      const Pair& half = capHalf_[kPointsAround][pair];
      grown[pair].grown = {row - half, row + half};
    }
    // A band reaches a pair of points only within a little more than its reach beyond its
    // columns: the column's own pieces do, the others only where steep enough.
    const auto addBand = [&](int offset) {
      const Sample& from = sample(column + offset);
      if (!from.joined) return;
      const std::array<Pair, kPairs>& along = along_[offset + kPiecesBefore];
      const double firstAt = from.piece.firstAt[0] - 1e-6, lastAt = from.piece.lastAt[0] + 1e-6;
      for (int pair = 0; pair < kPairs; ++pair)
        if (along[pair][1] >= firstAt && along[pair][0] <= lastAt) grown[pair].add(BandAt(from.piece, along[pair]));
    };
    const auto addEnd = [&](int offset) {
      const Sample& end = sample(column + offset);
      if (!end.end) return;
      // Where the end does not reach, its half height is -infinity: no span.
      for (int pair = 0; pair < kPairs; ++pair) {
        const Pair& half = capHalf_[offset + kPointsAround][pair];
        grown[pair].add({end.row - half, end.row + half});
      }
    };
    for (const int offset : nearBands_) addBand(offset);
    for (const int offset : endOffsets_) addEnd(offset);
    for (const int offset : farBands_) addBand(offset);
  }

  // The subcolumn's spans as the plain rule gathers them: the bands by piece, then the round ends.
  std::size_t PlainSpans(int column, int sub, Span* spans) const {
    std::size_t found = 0;
    for (int offset = -kPiecesBefore; offset <= kPiecesAfter; ++offset) {
      const Sample& from = sample(column + offset);
      if (!from.joined) continue;
      const Span span = BandAt(InFirstLane(from.piece), along_[offset + kPiecesBefore][sub / 2][sub % 2]);
      if (span.low < span.high) spans[found++] = span;
    }
    for (int offset = -kPointsAround; offset <= kPointsAround; ++offset) {
      const Sample& end = sample(column + offset);
      const double half = capHalf_[offset + kPointsAround][sub / 2][sub % 2];
      if (end.end && half > 0) spans[found++] = {end.row - half, end.row + half};
    }
    return found;
  }

  int count_, height_;
  bool grows_ = true;  // whether columns may be measured by growing their union
  std::vector<Sample> samples_;  // sample k at k + kPiecesBefore
  // A point's place along a piece, as a share of its column, by the piece's place beside the
  // column and pair of points.
  std::array<std::array<Pair, kPairs>, kPiecesBefore + kPiecesAfter + 1> along_{};
  // The round ends' half heights, by the sample's place beside the column and pair of points;
  // -infinity where an end does not reach.
  std::array<std::array<Pair, kPairs>, 2 * kPointsAround + 1> capHalf_{};
  // The shapes a column's union grows by, as offsets of their sample or piece from the column.
  Offsets nearBands_, endOffsets_, farBands_;
};

}  // namespace

void CurvePen::ColumnCurve(std::span<const PenPoint> points, std::span<const std::uint8_t> joined) {
  const int count = static_cast<int>(points.size());
  if (style_.plain()) {
    for (int c = 0; c + 1 < count; ++c)
      if (joined[c]) DrawColumnStep(canvas_, points[c].x, points[c].y, points[c + 1].y, color_);
    return;
  }
  if (!canvas_.hasPixels() || count == 0) return;
  const int width = canvas_.width(), height = canvas_.height();
  const ColumnShapes shapes(points, joined, style_, height);
  // Held apart from the members, which the pixels' stores could otherwise change as far as the
  // compiler can tell.
  const Pixel color = color_;
  const bool smooth = style_.smooth;
  const Pixel solid = smooth ? BlendPixel(0, color, 255) : color;
  ColumnSpans spans;
  for (int column = 0; column < shapes.columns(width); ++column) {
    if (!shapes.ReachesCanvas(column)) continue;
    shapes.Measure(column, spans);
    const int lowest = spans.lowest(), highest = spans.highest();
    const Rows<int> middle = spans.middle();
    Pixel* const top = canvas_.pixels() + column;
    const auto draw = [&](int from, int to, auto coverageOf) {
      for (int row = from; row <= to; ++row) {
        const float share = std::min(coverageOf(row), 1.0f);
        Pixel& pixel = top[std::size_t(row) * std::size_t(width)];
        if (!smooth) {
          if (share >= 0.5f) pixel = color;
          continue;
        }
        const int alpha = static_cast<int>(share * 255 + 0.5f);
        if (alpha > 0) pixel = BlendPixel(pixel, color, static_cast<unsigned>(alpha));
      }
    };
    const auto drawColumn = [&](auto eachRow) {
      if (middle.low > middle.high) return draw(lowest, highest, eachRow);
      draw(lowest, middle.low - 1, eachRow);
      if (const float coverage = spans.middleCoverage(); coverage >= 1) {
        // A pixel the line covers whole takes the colour as it is: what the blend by 255 gives.
        for (int row = middle.low; row <= middle.high; ++row) top[std::size_t(row) * std::size_t(width)] = solid;
      } else if (coverage > 0) {
        // None where no point's span lies on the canvas: every row is then a middle one.
        draw(middle.low, middle.high, [&](int) { return coverage; });
      }
      draw(middle.high + 1, highest, eachRow);
    };
    if (spans.lanes()) drawColumn([&](int row) { return spans.LanesCoverageOf(row); });
    else drawColumn([&](int row) { return spans.CoverageOf(row); });
  }
}

}  // namespace corvane
