#include "graph/curve_pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

void CoverageMask::Prepare(int width, int height) {
  const std::size_t size = std::size_t(width) * std::size_t(height);
  if (alpha_.size() != size) alpha_.assign(size, 0);
}


void CoverageMask::BlendInto(Pixel* pixels, Pixel color) {
  for (const std::uint32_t index : touched_) {
    pixels[index] = BlendPixel(pixels[index], color, alpha_[index]);
    alpha_[index] = 0;
  }
  touched_.clear();
}

CurvePen::CurvePen(Canvas& canvas, Pixel color, PenStyle style, CoverageMask& mask)
    : canvas_(canvas), color_(color), style_(style), mask_(mask) {
  if (style_.smooth && canvas_.hasPixels()) mask_.Prepare(canvas_.width(), canvas_.height());
}

CurvePen::~CurvePen() {
  if (style_.smooth && canvas_.hasPixels()) mask_.BlendInto(canvas_.pixels(), color_);
}

namespace {

// The part of the segment from (ax, ay) by (dx, dy) inside [low, high] on both axes, as the
// parameter range [t0, t1] of the whole segment (Liang and Barsky); false when none is.
bool ClipParameters(double ax, double ay, double dx, double dy, double lowX, double highX, double lowY,
                    double highY, double& t0, double& t1) {
  t0 = 0, t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {ax - lowX, highX - ax, ay - lowY, highY - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

// The share of a pixel (a unit square) on the near side of an edge s from its centre, for every
// edge of one direction: the area the edge cuts off, a corner's triangle, then a band, then all
// but the other corner's.
class EdgeCoverage {
 public:
  // (nx, ny): the edge's unit normal.
  EdgeCoverage(double nx, double ny) {
    const double a = std::max(std::abs(nx), std::abs(ny)), b = std::min(std::abs(nx), std::abs(ny));
    half_ = 0.5 * (a + b);
    band_ = 0.5 * (a - b);
    inverseA_ = 1 / a;
    inverseTwoAB_ = b > 0 ? 1 / (2 * a * b) : 0;
  }
  double operator()(double s) const {
    if (s <= -half_) return 0;
    if (s >= half_) return 1;
    if (s < -band_) return (s + half_) * (s + half_) * inverseTwoAB_;
    if (s > band_) return 1 - (half_ - s) * (half_ - s) * inverseTwoAB_;
    return 0.5 + s * inverseA_;
  }

 private:
  double half_, band_, inverseA_, inverseTwoAB_;
};

}  // namespace

// Every pixel within reach of the line is given its share of the ideal line: anti-aliased, the
// area of the pixel between the line's two edges (r, the half width, either side of it), or, past
// the ends, r + 1/2 less its distance from the end, clamped to 0..1; otherwise the pixel is set
// when its centre lies within r of the line. A plain pen of even width has no centre row, so its
// line runs half a pixel down and right of the centres.
void CurvePen::IdealLine(double x0, double y0, double x1, double y1) {
  if (!canvas_.hasPixels()) return;
  const int width = canvas_.width(), height = canvas_.height();
  // Rows clamped to three heights as the walk clamps them; columns to where the walk's go.
  const double rows = 3.0 * height, columns = 2147483648.0;
  const double shift = !style_.smooth && style_.width % 2 == 0 ? 0.5 : 0.0;
  const double ax = std::clamp(x0, -columns, columns) + shift, ay = std::clamp(y0, -rows, rows) + shift;
  const double bx = std::clamp(x1, -columns, columns) + shift, by = std::clamp(y1, -rows, rows) + shift;
  const double dx = bx - ax, dy = by - ay;
  const double radius = 0.5 * style_.width;
  // No pixel whose centre lies farther from the line than half its diagonal beyond the edge is covered.
  const double reach = radius + 0.5 * std::numbers::sqrt2;
  double t0 = 0, t1 = 1;
  if (!ClipParameters(ax, ay, dx, dy, -reach, width - 1 + reach, -reach, height - 1 + reach, t0, t1)) return;

  const double lengthSquared = dx * dx + dy * dy;
  const double inverseLengthSquared = lengthSquared > 0 ? 1 / lengthSquared : 0;
  const double inverseLength = std::sqrt(inverseLengthSquared);
  const double nx = lengthSquared > 0 ? -dy * inverseLength : 0, ny = lengthSquared > 0 ? dx * inverseLength : 1;
  const EdgeCoverage edge(nx, ny);
  // The pixel's share of the line, and whether its centre lies within the half width.
  const auto cover = [&](double px, double py, double& share) {
    const double along = ((px - ax) * dx + (py - ay) * dy) * inverseLengthSquared;
    if (lengthSquared > 0 && along >= 0 && along <= 1) {
      const double across = (px - ax) * nx + (py - ay) * ny;
      share = edge(radius - across) - edge(-radius - across);
      return std::abs(across) <= radius;
    }
    const double t = std::clamp(along, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    const double distance = std::sqrt(ex * ex + ey * ey);
    share = std::clamp(radius + 0.5 - distance, 0.0, 1.0);
    return distance <= radius;
  };
  // Walk the major axis over the visible part; across it, the rows (or columns) whose centres lie
  // within reach, measured along that axis.
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const double major0 = xMajor ? ax : ay, majorStep = xMajor ? dx : dy;
  const double minor0 = xMajor ? ay : ax, minorStep = xMajor ? dy : dx;
  const int majorLimit = xMajor ? width : height, minorLimit = xMajor ? height : width;
  const double along = std::abs(majorStep);
  const double halfSpan = along > 0 ? reach * std::sqrt(lengthSquared) / along : reach;
  const double fromMajor = major0 + std::min(t0, t1) * majorStep, toMajor = major0 + std::max(t0, t1) * majorStep;
  const int first = std::max(0, int(std::ceil(std::min(fromMajor, toMajor) - reach)));
  const int last = std::min(majorLimit - 1, int(std::floor(std::max(fromMajor, toMajor) + reach)));
  Pixel* const pixels = canvas_.pixels();
  for (int major = first; major <= last; ++major) {
    const double t = along > 0 ? std::clamp((major - major0) / majorStep, 0.0, 1.0) : 0.0;
    const double centre = minor0 + t * minorStep;
    const int low = std::max(0, int(std::ceil(centre - halfSpan)));
    const int high = std::min(minorLimit - 1, int(std::floor(centre + halfSpan)));
    for (int minor = low; minor <= high; ++minor) {
      const int x = xMajor ? major : minor, y = xMajor ? minor : major;
      double share = 0;
      const bool within = cover(x, y, share);
      const std::size_t index = std::size_t(y) * std::size_t(width) + std::size_t(x);
      if (!style_.smooth) {
        if (within) pixels[index] = color_;
        continue;
      }
      const int alpha = static_cast<int>(share * 255 + 0.5);  // share is never negative
      if (alpha > 0) mask_.Cover(index, static_cast<std::uint8_t>(alpha));
    }
  }
}

}  // namespace corvane
