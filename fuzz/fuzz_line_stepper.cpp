// The clipped line walk against the plain walk of the stepper's rule, written out here step by
// step: clipping must report exactly the inside points of the full walk, in the same order, and
// the plotters' segment must paint exactly the pixels the full walk paints inside the canvas.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "graph/canvas.h"
#include "graph/line_stepper.h"
#include "graph/plot_segment.h"

namespace {

using Point = std::pair<std::int64_t, std::int64_t>;

// Longest walk the reference takes on; longer ones are checked for their bounds only.
constexpr std::int64_t kReferenceLength = 1 << 16;

// Every point from (x0, y0) to (x1, y1), both included: Bresenham with the x axis major on ties,
// the error starting at 2 minor - major, ties stepping diagonally.
std::vector<Point> FullWalk(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const std::int64_t dx = std::llabs(x0 - x1), dy = std::llabs(y0 - y1);
  const bool yMajor = dy > dx;
  std::int64_t a = yMajor ? y0 : x0, b = yMajor ? x0 : y0;
  std::int64_t aEnd = yMajor ? y1 : x1;
  const std::int64_t bEnd = yMajor ? x1 : y1;
  const std::int64_t major = yMajor ? dy : dx, minor = yMajor ? dx : dy;
  const bool negated = a > aEnd;
  if (negated) a = -a, aEnd = -aEnd;
  const bool minorUp = b < bEnd;
  std::int64_t error = 2 * minor - major;
  std::vector<Point> points;
  for (;;) {
    const std::int64_t majorCoordinate = negated ? -a : a;
    points.push_back(yMajor ? Point{b, majorCoordinate} : Point{majorCoordinate, b});
    if (a >= aEnd) break;
    ++a;
    if (error < 0) {
      error += 2 * minor;
    } else {
      b += minorUp ? 1 : -1;
      error += 2 * (minor - major);
    }
  }
  return points;
}

bool Inside(const Point& p, int width, int height) {
  return p.first >= 0 && p.first < width && p.second >= 0 && p.second < height;
}

std::vector<Point> ClippedWalk(int x0, int y0, int x1, int y1, int width, int height) {
  corvane::LineStepper stepper;
  stepper.start(x0, y0, x1, y1);
  std::vector<Point> points;
  if (!stepper.clip(width, height)) return points;
  int x = 0, y = 0;
  while (stepper.next(x, y)) points.emplace_back(x, y);
  points.emplace_back(x, y);
  return points;
}

std::int32_t ConsumeCoordinate(FuzzedDataProvider& input, int side) {
  // Near the canvas mostly, so that the full walk stays short; now and then anywhere.
  if (input.ConsumeIntegralInRange<int>(0, 7) == 0) return input.ConsumeIntegral<std::int32_t>();
  return input.ConsumeIntegralInRange<std::int32_t>(-4 * side - 64, 5 * side + 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Small canvases mostly, one side in eight up to 2000 pixels.
  const int width = input.ConsumeIntegralInRange<int>(1, input.ConsumeIntegralInRange<int>(0, 7) == 0 ? 2000 : 40);
  const int height = input.ConsumeIntegralInRange<int>(1, input.ConsumeIntegralInRange<int>(0, 7) == 0 ? 2000 : 40);
  const std::int32_t x0 = ConsumeCoordinate(input, width), y0 = ConsumeCoordinate(input, height);
  const std::int32_t x1 = ConsumeCoordinate(input, width), y1 = ConsumeCoordinate(input, height);

  // The stepper itself, within the range its clipping is made for (minor length times major
  // length below 2^61, as rows clamped to a few canvas heights give): the clipped walk holds
  // only inside points, exactly those of the full walk.
  const std::int64_t dx = std::llabs(std::int64_t(x0) - x1), dy = std::llabs(std::int64_t(y0) - y1);
  if (static_cast<double>(dx) * static_cast<double>(dy) < 0x1p61) {
    const std::vector<Point> clipped = ClippedWalk(x0, y0, x1, y1, width, height);
    for (const Point& p : clipped) {
      FUZZ_CHECK(Inside(p, width, height), "(%d,%d)-(%d,%d) on %dx%d: point (%lld,%lld) outside", x0, y0, x1,
                 y1, width, height, static_cast<long long>(p.first), static_cast<long long>(p.second));
    }
    if (std::max(dx, dy) <= kReferenceLength) {
      std::vector<Point> expected = FullWalk(x0, y0, x1, y1);
      expected.erase(std::remove_if(expected.begin(), expected.end(),
                                    [&](const Point& p) { return !Inside(p, width, height); }),
                     expected.end());
      FUZZ_CHECK(clipped == expected,
                 "(%d,%d)-(%d,%d) on %dx%d: clipped walk has %zu points, full walk %zu inside", x0, y0, x1, y1,
                 width, height, clipped.size(), expected.size());
    }
  }

  // The plotters' segment, for any ends: rows clamped to three canvas heights, then the clipped
  // walk; AddressSanitizer watches its writes, the full walk its pixels where it is short enough.
  const std::int32_t limit = 3 * height;
  const std::int32_t r0 = std::clamp(y0, -limit, limit), r1 = std::clamp(y1, -limit, limit);
  corvane::Canvas canvas(width, height);
  canvas.fill(0);
  corvane::DrawPlotSegment(canvas, x0, y0, x1, y1, 1);
  if (std::max<std::int64_t>(dx, std::llabs(std::int64_t(r0) - r1)) <= kReferenceLength) {
    std::vector<corvane::Pixel> expected(std::size_t(width) * std::size_t(height), 0);
    for (const Point& p : FullWalk(x0, r0, x1, r1)) {
      if (Inside(p, width, height)) expected[std::size_t(p.second) * width + std::size_t(p.first)] = 1;
    }
    FUZZ_CHECK(std::equal(expected.begin(), expected.end(), canvas.pixels()),
               "segment (%d,%d)-(%d,%d) on %dx%d paints other pixels than the full walk", x0, y0, x1, y1,
               width, height);
  }
  return 0;
}
