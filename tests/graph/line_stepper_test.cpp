/*
 * Checks that a line walk reports the right points in the right order, whether whole, clipped to a
 * canvas or replayed from a snapshot of its state. Small cases compare against literal lists, the
 * random clip tests against the full walk filtered to the canvas, and the snapshot tests against
 * the points that next reports. The walking helpers follow one order: start, optionally clip, then
 * next until it returns false, and that last call still delivers the end point. A short test of
 * pixel packing closes the set.
 */
#include "graph/line_stepper.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <utility>
#include <vector>

#include "graph/pixel.h"

namespace corvane {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Every point the caller protocol draws: each one reported while next is true, then the one
// reported last (the end point, reported by the call that returns false).
Points Walk(LineStepper& stepper) {
  Points points;
  int x = 0, y = 0;
  while (stepper.next(x, y)) points.emplace_back(x, y);
  // Needs a stepper with at least one point left. With none, the failing call leaves x and y
  // alone, and this line would append a (0, 0) that was not drawn.
  points.emplace_back(x, y);
  return points;
}

Points FullWalk(int x0, int y0, int x1, int y1) {
  LineStepper stepper;
  stepper.start(x0, y0, x1, y1);
  return Walk(stepper);
}

struct WalkCase {
  int x0, y0, x1, y1;
  Points expected;  // in drawing order
};

TEST(LineStepper, WorkedWalks) {
  // From 0,0 to 5,2 the exact rows at x = 1 to 4 are 0.4, 0.8, 1.2 and 1.6, so the nearest rows
  // are 0, 1, 1 and 2. The cases with swapped ends must visit the same points in reverse.
  const std::vector<WalkCase> cases = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      // the y axis major and walked downwards
      {2, 5, 0, 0, {{2, 5}, {2, 4}, {1, 3}, {1, 2}, {0, 1}, {0, 0}}},
      // equal lengths: x is the major axis, every step diagonal
      {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
  };
  for (const WalkCase& c : cases) {
    EXPECT_EQ(FullWalk(c.x0, c.y0, c.x1, c.y1), c.expected) << c.x0 << "," << c.y0 << " -> " << c.x1
                                                           << "," << c.y1;
  }
}

TEST(LineStepper, EqualEndsReportTheirPointOnce) {
  LineStepper stepper;
  stepper.start(7, -3, 7, -3);
  int x = 0, y = 0;
  EXPECT_FALSE(stepper.next(x, y));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, -3);
  // A value this walk cannot produce, so a finished stepper that still wrote its outputs would be
  // noticed.
  x = y = 99;
  EXPECT_FALSE(stepper.next(x, y));
  EXPECT_EQ(x, 99);
  EXPECT_EQ(y, 99);
}

TEST(LineStepper, FreshStepperReportsNothing) {
  LineStepper stepper;
  int x = 11, y = 12;
  EXPECT_FALSE(stepper.next(x, y));
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 12);
}

TEST(LineStepper, StartRestartsTheWalk) {
  LineStepper stepper;
  stepper.start(0, 0, 9, 9);
  int x = 0, y = 0;
  stepper.next(x, y);
  stepper.next(x, y);
  stepper.start(0, 0, 5, 2);
  EXPECT_EQ(Walk(stepper), FullWalk(0, 0, 5, 2));
}

TEST(LineStepper, EndsAtTheLimitsOfTheIntegerRange) {
  LineStepper stepper;
  // The span is 4294967295 with a 32-bit int, too large for an int to hold. Just the first point
  // is taken, because the whole walk has 2^32 of them.
  stepper.start(INT_MIN, 1, INT_MAX, 1);
  int x = 0, y = 0;
  ASSERT_TRUE(stepper.next(x, y));
  EXPECT_EQ(x, INT_MIN);
  EXPECT_EQ(y, 1);
}

Points ClippedWalk(int x0, int y0, int x1, int y1, int width, int height) {
  LineStepper stepper;
  stepper.start(x0, y0, x1, y1);
  if (!stepper.clip(width, height)) return {};
  return Walk(stepper);
}

// The points inside the canvas that the full walk draws, in order.
Points InsidePointsOfFullWalk(int x0, int y0, int x1, int y1, int width, int height) {
  LineStepper stepper;
  stepper.start(x0, y0, x1, y1);
  Points inside;
  int x = 0, y = 0;
  bool more = true;
  while (more) {
    // The result is tested only after the point is filtered, because the end point arrives
    // together with false.
    more = stepper.next(x, y);
    if (x >= 0 && x < width && y >= 0 && y < height) inside.emplace_back(x, y);
  }
  return inside;
}

// Clipping must keep the pixels of the whole line, not draw a fresh line between the clipped ends,
// whose rounding could differ. A failed ASSERT returns from this helper alone, so the calling loop
// goes on to its next segment.
void ExpectSameInsidePoints(int x0, int y0, int x1, int y1, int width, int height) {
  ASSERT_EQ(ClippedWalk(x0, y0, x1, y1, width, height),
            InsidePointsOfFullWalk(x0, y0, x1, y1, width, height))
      << x0 << "," << y0 << " -> " << x1 << "," << y1 << " on " << width << "x" << height;
}

TEST(LineStepperClip, SmallSegmentsAroundTheCanvas) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coordinate(-25, 45);
  for (int i = 0; i < 20000; ++i) {
    ExpectSameInsidePoints(coordinate(random), coordinate(random), coordinate(random),
                           coordinate(random), 17, 11);
  }
}

// Segments through a random canvas point with both ends far away.
TEST(LineStepperClip, FarOutSegmentsThroughTheCanvas) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> far(-100000, 100000);
  std::uniform_int_distribution<int> row(-600, 800);
  std::uniform_int_distribution<int> insideX(0, 199), insideY(0, 149), jitter(-3, 3);
  for (int i = 0; i < 200; ++i) {
    const int px = insideX(random), py = insideY(random);
    // Mostly horizontal, as curve pieces are with their rows clamped.
    int fx = far(random), fy = row(random);
    // The second end mirrors the first through (px, py): with px = 100 and fx = -5000 it lies at
    // 5200, and the midpoint is 100 again. The jitter shifts that midpoint by at most 1.5 pixels
    // on each axis.
    ExpectSameInsidePoints(fx, fy, 2 * px - fx + jitter(random), 2 * py - fy + jitter(random), 200,
                           150);
    // Any direction, steep ones included.
    fx = far(random), fy = far(random);
    ExpectSameInsidePoints(fx, fy, 2 * px - fx + jitter(random), 2 * py - fy + jitter(random), 200,
                           150);
  }
  std::uniform_int_distribution<int> veryFar(-10000000, 10000000);
  // Few rounds, because the reference walk steps through the unclipped line, up to about 20
  // million points for each segment.
  for (int i = 0; i < 3; ++i) {
    const int fx = veryFar(random), fy = row(random);
    ExpectSameInsidePoints(fx, fy, 200 - fx, 150 - fy, 200, 150);
  }
}

TEST(LineStepperClip, NothingInside) {
  LineStepper stepper;
  stepper.start(-50, -5, 500, -1);
  EXPECT_FALSE(stepper.clip(100, 100));
  int x = 3, y = 4;
  EXPECT_FALSE(stepper.next(x, y));
  EXPECT_EQ(x, 3);
  stepper.start(0, 0, 5, 5);
  EXPECT_FALSE(stepper.clip(0, 0));
  // Passes a corner without touching the canvas.
  stepper.start(-10, 1, 1, -10);
  // x + y stays -9 along this line, so it meets column 0 at row -9. Its bounding box does overlap
  // the canvas, so comparing boxes alone would not reject it.
  EXPECT_FALSE(stepper.clip(5, 5));
}

TEST(LineStepperClip, FullRangeHorizontalCrossesTheWholeCanvas) {
  const Points expected = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
  EXPECT_EQ(ClippedWalk(INT_MIN, 4, INT_MAX, 4, 5, 6), expected);
  const Points backwards = {{4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}};
  EXPECT_EQ(ClippedWalk(INT_MAX, 4, INT_MIN, 4, 5, 6), backwards);
}

TEST(LineStepperClip, SinglePoint) {
  EXPECT_EQ(ClippedWalk(2, 3, 2, 3, 5, 5), (Points{{2, 3}}));
  EXPECT_TRUE(ClippedWalk(5, 3, 5, 3, 5, 5).empty());
}

// The points the remaining walk describes, stepped as the plotters' loop steps it.
Points RemainingPoints(const LineStepper& stepper) {
  const LineStepper::Remaining walk = stepper.remaining();
  Points points;
  int x = walk.x, y = walk.y;
  std::int64_t error = walk.error;
  for (std::int64_t i = 0; i < walk.points; ++i) {
    points.emplace_back(x, y);
    // The sign of the error before the step picks the move: the major step is made either way, and
    // the minor one joins it from zero upwards.
    const bool diagonal = error >= 0;
    x += walk.majorX + (diagonal ? walk.minorX : 0);
    y += walk.majorY + (diagonal ? walk.minorY : 0);
    error += diagonal ? walk.diagonalStep : walk.straightStep;
  }
  return points;
}

TEST(LineStepper, TheRemainingWalkIsTheWalkInEveryOctantAfterAStartOrAClip) {
  std::mt19937 random(77);
  std::uniform_int_distribution<int> coordinate(-30, 50);
  for (int i = 0; i < 5000; ++i) {
    const int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
    LineStepper stepper;
    stepper.start(x0, y0, x1, y1);
    ASSERT_EQ(RemainingPoints(stepper), FullWalk(x0, y0, x1, y1)) << x0 << "," << y0 << " -> " << x1 << "," << y1;
    if (stepper.clip(20, 13)) {
      // Taken before Walk, which uses the stepper up, while remaining reads it without advancing.
      const Points inside = RemainingPoints(stepper);
      ASSERT_EQ(inside, Walk(stepper)) << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
  }
  LineStepper finished;
  finished.start(0, 0, 0, 0);
  int x = 0, y = 0;
  finished.next(x, y);
  EXPECT_EQ(finished.remaining().points, 0);
}

TEST(MakePixel, PacksRedGreenBlue) {
  EXPECT_EQ(MakePixel(0, 127, 255), 0x7FFFu);
  EXPECT_EQ(MakePixel(255, 127, 0), 0xFF7F00u);
  EXPECT_EQ(MakePixel(0, 0, 0), 0u);
  // 0x1FF and -1 both reduce to 0xFF, and 0x100 reduces to 0.
  EXPECT_EQ(MakePixel(0x1FF, -1, 0x100), 0xFFFF00u);  // only the low byte of each counts
  EXPECT_EQ(SwapRedBlue(0x123456), 0x563412u);
}

}  // namespace
}  // namespace corvane
