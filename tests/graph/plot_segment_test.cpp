// The plotters' piece: rows clamped, walk clipped, the same pixels as the full walk.
#include "graph/plot_segment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <utility>

#include "plain_plotters.h"

namespace corvane {
namespace {

bool SamePicture(const Canvas& a, const Canvas& b) {
  return std::equal(a.pixels(), a.pixels() + a.width() * a.height(), b.pixels());
}

// Adds the piece to both canvases, once as the plotters draw it and once by the full walk.
testing::AssertionResult DrawsAsTheWalk(Canvas& clipped, Canvas& naive, int x0, int y0, int x1, int y1, Pixel color) {
  DrawPlotSegment(clipped, x0, y0, x1, y1, color);
  plain::WalkedSegment(naive, x0, y0, x1, y1, color);
  if (SamePicture(clipped, naive)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << x0 << "," << y0 << " -> " << x1 << "," << y1;
}

// One column step and the walk to the next column, each on a cleared canvas.
testing::AssertionResult StepsAsTheWalk(Canvas& step, Canvas& walk, int x, int y0, int y1) {
  step.fill(0);
  walk.fill(0);
  DrawColumnStep(step, x, y0, y1, 1);
  DrawPlotSegment(walk, x, y0, x + 1, y1, 1);
  if (SamePicture(step, walk)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << x << "," << y0 << " -> " << x + 1 << "," << y1;
}

TEST(PlotSegment, SamePixelsAsTheFullWalkForFarOutPieces) {
  std::mt19937 random(99);
  std::uniform_int_distribution<int> column(-200000, 200000);
  std::uniform_int_distribution<int> row(INT_MIN, INT_MAX);
  std::uniform_int_distribution<int> nearRow(-200, 300);
  Canvas clipped(160, 90), naive(160, 90);
  clipped.fill(0);
  naive.fill(0);
  for (int i = 0; i < 400; ++i) {
    const Pixel color = Pixel(i + 1);
    const int x0 = column(random), x1 = column(random);
    const int y0 = i % 2 ? row(random) : nearRow(random);
    const int y1 = i % 3 ? nearRow(random) : row(random);
    ASSERT_TRUE(DrawsAsTheWalk(clipped, naive, x0, y0, x1, y1, color));
  }
  // The pieces did reach the canvas.
  EXPECT_GT(std::count_if(clipped.pixels(), clipped.pixels() + 160 * 90, [](Pixel p) { return p; }),
            1000);
}

TEST(PlotSegment, SamePixelsAsTheFullWalkForPiecesInsideAndAcrossTheEdges) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> column(-3, 162), row(-3, 92);
  Canvas clipped(160, 90), naive(160, 90);
  clipped.fill(0);
  naive.fill(0);
  for (int i = 0; i < 2000; ++i) {
    const Pixel color = Pixel(i + 1);
    const int x0 = column(random), y0 = row(random);
    // Mostly the short pieces between neighbouring columns that the rectangular plotter draws.
    const int x1 = i % 4 ? x0 + 1 : column(random), y1 = i % 4 ? y0 + row(random) % 7 : row(random);
    ASSERT_TRUE(DrawsAsTheWalk(clipped, naive, x0, y0, x1, y1, color));
  }
}

TEST(PlotSegment, EveryPieceBetweenPixelsInsideIsTheWalk) {
  // Inside, the walk is set up without the stepper's octants: every direction and every tie
  // between the axes, from each pixel of a small canvas to each other.
  Canvas clipped(9, 7), naive(9, 7);
  clipped.fill(0);
  naive.fill(0);
  Pixel color = 1;
  for (int from = 0; from < 9 * 7; ++from)
    for (int to = 0; to < 9 * 7; ++to)
      ASSERT_TRUE(DrawsAsTheWalk(clipped, naive, from % 9, from / 9, to % 9, to / 9, ++color));
}

TEST(PlotSegment, PiecesToANeighbourAreTheWalk) {
  // A pixel to itself and to each of its eight neighbours, from every pixel of a small canvas and
  // the ring around it, and at the ends of the 32-bit range.
  Canvas clipped(5, 4), naive(5, 4);
  clipped.fill(0);
  naive.fill(0);
  Pixel color = 1;
  for (int x0 = -2; x0 <= 6; ++x0)
    for (int y0 = -2; y0 <= 5; ++y0)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) ASSERT_TRUE(DrawsAsTheWalk(clipped, naive, x0, y0, x0 + dx, y0 + dy, ++color));
  for (const auto& [x0, x1] : {std::pair{INT_MIN, INT_MIN + 1}, std::pair{INT_MAX, INT_MAX - 1}, std::pair{INT_MAX, INT_MAX}})
    for (const int y : {INT_MIN, 0, INT_MAX}) ASSERT_TRUE(DrawsAsTheWalk(clipped, naive, x0, y, x1, y, ++color));
}

TEST(PlotSegment, AColumnStepIsTheWalkToTheNextColumn) {
  // Every rise from one column to the next up to several canvas heights, from rows inside, above
  // and below, in columns across both side edges, each piece on a fresh pair of canvases.
  Canvas step(7, 9), walk(7, 9);
  for (int x = -2; x <= 7; ++x) {
    for (int y0 = -40; y0 <= 48; ++y0) {
      for (int y1 = -40; y1 <= 48; ++y1) {
        ASSERT_TRUE(StepsAsTheWalk(step, walk, x, y0, y1));
      }
    }
  }
  // Rows anywhere in the 32-bit range are clamped as the walk clamps them.
  for (const int far : {INT_MIN, -1000000, 1000000, INT_MAX}) {
    for (const int near : {0, 4, 8}) {
      for (const auto& [y0, y1] : {std::pair{far, near}, std::pair{near, far}, std::pair{far, far}}) {
        ASSERT_TRUE(StepsAsTheWalk(step, walk, 3, y0, y1));
      }
    }
  }
}

TEST(PlotSegment, RowsAreClampedToThreeHeights) {
  Canvas canvas(3, 10);
  canvas.fill(0);
  // Clamped to (0, -30) -> (2, 30): a steep walk through every row.
  DrawPlotSegment(canvas, 0, INT_MIN, 2, INT_MAX, 7);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(canvas.at(1, y), 7u) << y;
}

TEST(PlotSegment, CanvasWithoutPixelsIsLeftAlone) {
  Canvas canvas(0, 0);
  DrawPlotSegment(canvas, 0, 0, 5, 5, 1);
  EXPECT_FALSE(canvas.hasPixels());
}

}  // namespace
}  // namespace corvane
