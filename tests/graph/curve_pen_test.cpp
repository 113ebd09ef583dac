// Wide and smooth pens against the ideal line: a pixel's share of it, counted on a fine grid of
// points inside the pixel.
#include "graph/curve_pen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "graph/plot_segment.h"
#include "plain_column_pen.h"

namespace corvane {
namespace {

constexpr int kGrid = 16;  // points a side of the pixel

// The share of the pixel with centre (px, py) within radius of the segment (ax, ay)-(bx, by).
double Coverage(int px, int py, double ax, double ay, double bx, double by, double radius) {
  const double dx = bx - ax, dy = by - ay, lengthSquared = dx * dx + dy * dy;
  int inside = 0;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const double x = px - 0.5 + (i + 0.5) / kGrid, y = py - 0.5 + (j + 0.5) / kGrid;
      const double t = lengthSquared > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / lengthSquared, 0.0, 1.0) : 0;
      inside += std::hypot(ax + t * dx - x, ay + t * dy - y) <= radius;
    }
  }
  return double(inside) / (kGrid * kGrid);
}

struct Piece {
  int x0, y0, x1, y1;
};

constexpr int kSide = 48;

// Every pen, the plain walk too, clamps the rows to three canvas heights first.
Piece Clamped(Piece piece) {
  piece.y0 = std::clamp(piece.y0, -3 * kSide, 3 * kSide);
  piece.y1 = std::clamp(piece.y1, -3 * kSide, 3 * kSide);
  return piece;
}

// Shallow, steep, diagonal, axis-parallel, a point, pieces across the edges and far outside.
const Piece kPieces[] = {{5, 5, 40, 12},  {10, 3, 14, 45},  {4, 40, 40, 4},   {3, 20, 44, 20},
                         {25, 2, 25, 46}, {20, 20, 20, 20}, {-30, -8, 60, 30}, {-100000, 10, 100000, 30},
                         {12, -500, 30, 500}};

// Beyond the ends the pens' round caps are drawn more roughly than along the line.
bool PastTheEnds(int x, int y, const Piece& piece) {
  const double dx = piece.x1 - piece.x0, dy = piece.y1 - piece.y0;
  const double along = (x - piece.x0) * dx + (y - piece.y0) * dy;
  return along < 0 || along > dx * dx + dy * dy || (dx == 0 && dy == 0);
}

constexpr Pixel kWhite = 0xFFFFFF;

PenPoint At(int x, int y) { return {x, y, double(x), double(y)}; }

// The piece in white on black: each channel of a pixel is its coverage times 255.
Canvas Drawn(const Piece& piece, PenStyle style) {
  Canvas canvas(kSide, kSide);
  canvas.fill(0);
  CoverageMask mask;
  {
    CurvePen pen(canvas, kWhite, style, mask);
    pen.Segment(At(piece.x0, piece.y0), At(piece.x1, piece.y1));
  }
  return canvas;
}

TEST(CurvePen, BlendRoundsEachChannelAlone) {
  // Every pair of channel values at every alpha, in each channel at once and beside other values
  // in the neighbouring channels, so that no carry crosses from one channel into the next.
  for (unsigned alpha = 0; alpha <= 255; ++alpha) {
    for (unsigned from = 0; from <= 255; ++from) {
      for (unsigned to = 0; to <= 255; ++to) {
        const unsigned blended = (from * (255 - alpha) + to * alpha + 127) / 255;
        const unsigned mixed = (to * (255 - alpha) + from * alpha + 127) / 255;
        ASSERT_EQ(BlendPixel(MakePixel(from, from, from), MakePixel(to, to, to), alpha), MakePixel(blended, blended, blended))
            << from << " to " << to << " by " << alpha;
        ASSERT_EQ(BlendPixel(MakePixel(from, to, from), MakePixel(to, from, to), alpha), MakePixel(blended, mixed, blended))
            << from << " to " << to << " by " << alpha;
      }
    }
  }
}

TEST(CurvePen, SmoothLinesCoverEachPixelAsTheIdealLineDoes) {
  for (int width = kMinLineWidth; width <= kMaxLineWidth; ++width) {
    for (const Piece& drawn : kPieces) {
      const Canvas canvas = Drawn(drawn, {width, true});
      const Piece piece = Clamped(drawn);
      double ink = 0, ideal = 0;
      for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
          const Pixel pixel = canvas.at(x, y);
          ASSERT_TRUE(pixel == (pixel & 0xFF) * 0x010101) << "grey, one colour blended";
          const double share = (pixel & 0xFF) / 255.0;
          const double covered = Coverage(x, y, piece.x0, piece.y0, piece.x1, piece.y1, 0.5 * width);
          EXPECT_NEAR(share, covered, PastTheEnds(x, y, piece) ? 0.2 : 0.1) << "width " << width << " piece " << piece.x0 << "," << piece.y0
                                            << " -> " << piece.x1 << "," << piece.y1 << " at " << x << "," << y;
          ink += share;
          ideal += covered;
        }
      }
      EXPECT_NEAR(ink, ideal, 0.06 * ideal + 0.5) << "width " << width << " piece " << piece.x0 << "," << piece.y0;
    }
  }
}

TEST(CurvePen, WideLinesSetThePixelsTheIdealLineMostlyCovers) {
  for (int width = 2; width <= kMaxLineWidth; ++width) {
    // An even width has no middle row of pixels: its line runs half a pixel down and right.
    const double shift = width % 2 == 0 ? 0.5 : 0;
    for (const Piece& drawn : kPieces) {
      const Canvas canvas = Drawn(drawn, {width, false});
      const Piece piece = Clamped(drawn);
      for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
          const double covered = Coverage(x, y, piece.x0 + shift, piece.y0 + shift, piece.x1 + shift,
                                          piece.y1 + shift, 0.5 * width);
          const Pixel pixel = canvas.at(x, y);
          ASSERT_TRUE(pixel == 0 || pixel == kWhite);
          if (covered >= 0.7) {
            EXPECT_EQ(pixel, kWhite) << width << ": " << x << "," << y;
          } else if (covered <= 0.3) {
            EXPECT_EQ(pixel, 0u) << width << ": " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(CurvePen, AHorizontalLineIsAsManyRowsAsItsWidth) {
  for (int width = kMinLineWidth; width <= kMaxLineWidth; ++width) {
    const Canvas canvas = Drawn({3, 20, 44, 20}, {width, false});
    int rows = 0;
    for (int y = 0; y < canvas.height(); ++y) rows += canvas.at(20, y) == kWhite;
    EXPECT_EQ(rows, width);
  }
}

TEST(CurvePen, JoinsOfOneSmoothCurveAreNotDarker) {
  // Two pieces meeting at (20, 10) cover it once: the same as one piece through it.
  Canvas joined(48, 48), whole(48, 48);
  joined.fill(0);
  whole.fill(0);
  CoverageMask mask;
  {
    CurvePen pen(joined, kWhite, {3, true}, mask);
    pen.Segment(At(4, 10), At(20, 10));
    pen.Segment(At(20, 10), At(40, 10));
  }
  {
    CurvePen pen(whole, kWhite, {3, true}, mask);
    pen.Segment(At(4, 10), At(40, 10));
  }
  EXPECT_TRUE(std::equal(joined.pixels(), joined.pixels() + 48 * 48, whole.pixels()));
}

TEST(CurvePen, SmoothCurvesBlendOverWhatLiesUnder) {
  Canvas canvas(10, 10);
  canvas.fill(MakePixel(0, 0, 200));
  CoverageMask mask;
  {
    CurvePen pen(canvas, MakePixel(255, 0, 0), {1, true}, mask);
    pen.Segment(At(0, 5), At(9, 5));
    pen.Segment(At(0, 0), At(9, 9));
  }
  EXPECT_EQ(canvas.at(2, 5), MakePixel(255, 0, 0));  // fully covered
  EXPECT_EQ(canvas.at(2, 8), MakePixel(0, 0, 200));  // untouched
  const Pixel edge = canvas.at(3, 2);                 // beside the diagonal
  EXPECT_GT(edge >> 16 & 0xFF, 0u);
  EXPECT_LT(edge >> 16 & 0xFF, 255u);
  EXPECT_EQ((edge >> 16 & 0xFF) + (edge & 0xFF) * 255 / 200, 255u);
}

// The share of a pixel within radius of any joined piece of a column curve.
double CurveCoverage(int px, int py, const std::vector<double>& rows, const std::vector<std::uint8_t>& joined,
                     double shift, double radius) {
  int inside = 0;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const double x = px - 0.5 + (i + 0.5) / kGrid, y = py - 0.5 + (j + 0.5) / kGrid;
      bool within = false;
      for (std::size_t k = 0; k + 1 < rows.size() && !within; ++k) {
        if (!joined[k]) continue;
        const double ax = k + shift, ay = rows[k] + shift, dy = rows[k + 1] - rows[k];
        const double t = std::clamp(((x - ax) + (y - ay) * dy) / (1 + dy * dy), 0.0, 1.0);
        within = std::hypot(ax + t - x, ay + t * dy - y) <= radius;
      }
      inside += within;
    }
  }
  return double(inside) / (kGrid * kGrid);
}

TEST(CurvePen, ColumnCurvesCoverEachPixelAsTheirIdealLineDoes) {
  // Flat, gentle, steep, a zigzag, a jump left out, rows beyond the canvas, a lone end.
  const std::vector<double> rows{20, 20, 20.4, 21.3, 23, 26, 31, 40, 44, 30.5, 18, 17.2, 17.2, 30,
                                 10, 12, 60, 80, 5.5, 6, 6.25, 6.5, 30, 30, 30, 47.6, 0.2, -20, 24, 24};
  std::vector<std::uint8_t> joined(rows.size(), 1);
  joined[13] = joined[22] = joined.back() = 0;
  std::vector<PenPoint> points;
  for (std::size_t c = 0; c < rows.size(); ++c) points.push_back({int(c), int(std::lround(rows[c])), double(c), rows[c]});
  for (int width = kMinLineWidth; width <= kMaxLineWidth; ++width) {
    for (const bool smooth : {true, false}) {
      if (!smooth && width == 1) continue;  // the walk
      Canvas canvas(int(rows.size()), kSide);
      canvas.fill(0);
      CoverageMask mask;
      {
        CurvePen pen(canvas, kWhite, {width, smooth}, mask);
        pen.ColumnCurve(points, joined);
      }
      const double shift = !smooth && width % 2 == 0 ? 0.5 : 0;
      for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
          const double covered = CurveCoverage(x, y, rows, joined, shift, 0.5 * width);
          const double share = (canvas.at(x, y) & 0xFF) / 255.0;
          if (smooth) {
            // Measured at four points across the column: a quarter of a pixel at most.
            EXPECT_NEAR(share, covered, 0.25) << "width " << width << " at " << x << "," << y;
          } else if (covered >= 0.7) {
            EXPECT_EQ(canvas.at(x, y), kWhite) << "width " << width << " at " << x << "," << y;
          } else if (covered <= 0.3) {
            EXPECT_EQ(canvas.at(x, y), 0u) << "width " << width << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// Rows of column curves that the column pen's shortcuts must not change: the union of a subcolumn
// found without sorting, rows covered at every subcolumn filled at once.
struct ColumnCase {
  const char* name;
  int height;
  std::vector<double> rows;  // NaN: a gap
};

std::vector<double> RowsOf(int count, double (*row)(int)) {
  std::vector<double> rows(count);
  for (int c = 0; c < count; ++c) rows[c] = row(c);
  return rows;
}

std::vector<ColumnCase> ColumnCases() {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  std::vector<ColumnCase> cases{
      {"gentle wave", 60, RowsOf(200, [](int c) { return 30 + 20 * std::sin(c / 15.0); })},
      {"steep wave", 60, RowsOf(200, [](int c) { return 30 + 400 * std::sin(c / 9.0); })},
      {"poles beyond the clamp", 60, RowsOf(200, [](int c) { return 30 - 8 * std::tan((c - 3) / 12.0); })},
      {"steps", 90, RowsOf(200, [](int c) { return 20.0 + 27 * ((c / 7) % 3); })},
      {"on the rows' edges", 40, RowsOf(120, [](int c) { return c % 9 < 4 ? 10.5 : c % 9 < 7 ? 12.0 : 20.5; })},
      {"along the canvas's edges", 30, RowsOf(120, [](int c) { return c % 40 < 20 ? -0.5 + (c % 3) * 1e-9 : 29.5; })},
      {"beyond the canvas", 30, RowsOf(80, [](int c) { return c < 40 ? -1.4 - c * 0.01 : 31.2 + c * 0.01; })},
      {"a zigzag", 50, RowsOf(150, [](int c) { return c % 2 ? 10.0 + c % 7 : 40.0 - c % 5; })},
      {"one row high", 1, RowsOf(100, [](int c) { return 0.3 * std::sin(c / 4.0); })},
      {"a lone sample", 20, {kNan, 7.25, kNan}},
      {"one sample", 20, {7.25}},
  };
  ColumnCase gaps{"gaps and lone samples", 60, RowsOf(200, [](int c) { return 30 + 25 * std::sin(c / 6.0); })};
  for (int c = 0; c < 200; c += 11) gaps.rows[c] = kNan;
  for (int c = 5; c < 200; c += 23) gaps.rows[c] = gaps.rows[c + 2] = kNan;
  cases.push_back(gaps);
  ColumnCase noise{"noise", 80, std::vector<double>(300)};
  std::uint32_t state = 12345;
  for (double& row : noise.rows) {
    state = state * 1664525u + 1013904223u;
    row = -10 + 100.0 * (state >> 8) / double(1 << 24);
  }
  cases.push_back(noise);
  return cases;
}

// Something other than one flat colour under the curves, so that every blend shows.
void Paint(Canvas& canvas) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) canvas.pixels()[y * canvas.width() + x] = MakePixel(x * 7 % 256, y * 5 % 256, 90);
}

TEST(CurvePen, ColumnCurvesAreThePlainColumnRule) {
  for (const ColumnCase& c : ColumnCases()) {
    std::vector<PenPoint> points;
    std::vector<std::uint8_t> joined(c.rows.size(), 0);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      points.push_back({int(i), 0, double(i), c.rows[i]});  // these pens take the exact rows only
      joined[i] = i + 1 < c.rows.size() && std::isfinite(c.rows[i]) && std::isfinite(c.rows[i + 1]);
    }
    // Narrower than the curve, as wide, and wider.
    for (const int width : {int(c.rows.size()) - 3, int(c.rows.size()), int(c.rows.size()) + 5}) {
      if (width <= 0) continue;
      for (int lineWidth = kMinLineWidth; lineWidth <= kMaxLineWidth; ++lineWidth) {
        for (const bool smooth : {true, false}) {
          const PenStyle style{lineWidth, smooth};
          if (style.plain()) continue;
          Canvas drawn(width, c.height), rule(width, c.height);
          Paint(drawn);
          Paint(rule);
          CoverageMask mask;
          // A second curve over the first: blends over blends.
          std::vector<PenPoint> shifted = points;
          for (PenPoint& point : shifted) point.exactY += 1.3;
          for (const auto& curve : {points, shifted}) {
            CurvePen(drawn, MakePixel(20, 200, 240), style, mask).ColumnCurve(curve, joined);
            plain::ColumnCurve(rule, MakePixel(20, 200, 240), style, curve, joined);
          }
          int differing = 0;
          for (int i = 0; i < width * c.height; ++i) differing += drawn.pixels()[i] != rule.pixels()[i];
          EXPECT_EQ(differing, 0) << c.name << ", canvas width " << width << ", line width " << lineWidth
                                  << (smooth ? ", smooth" : "");
        }
      }
    }
  }
}

TEST(CurvePen, ThePlainPenIsTheWalk) {
  Canvas pen(60, 40), walk(60, 40);
  pen.fill(0);
  walk.fill(0);
  CoverageMask mask;
  {
    CurvePen plain(pen, kWhite, {}, mask);
    // The exact positions are the other pens' only.
    plain.Segment({-50, 3, 1e9, -7.5}, {70, 33, 0.5, 2});
    const PenPoint points[] = {{10, 2, 10, 2.4}, {11, 30, 11, 29.6}};
    const std::uint8_t joined[] = {1, 0};
    plain.ColumnCurve(points, joined);
  }
  DrawPlotSegment(walk, -50, 3, 70, 33, kWhite);
  DrawColumnStep(walk, 10, 2, 30, kWhite);
  EXPECT_TRUE(std::equal(pen.pixels(), pen.pixels() + 60 * 40, walk.pixels()));
}

}  // namespace
}  // namespace corvane
