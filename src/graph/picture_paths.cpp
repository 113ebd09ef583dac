#include "graph/picture_paths.h"

#include <algorithm>
#include <cmath>

#include "graph/graph.h"

namespace corvane {

namespace {

// Far enough outside any canvas to stand for any farther point: the direction it gives a piece
// into the canvas differs from the true one by less than a millionth of a pixel.
constexpr double kFarAway = 1e12;

double Limited(double value) { return std::isnan(value) ? value : std::clamp(value, -kFarAway, kFarAway); }

bool IsFinite(const PicturePoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// The part of the segment from a to b inside the rectangle (Liang and Barsky), as fractions of
// the way from a; false when none of it is inside.
bool CutSegment(const PicturePoint& a, const PicturePoint& b, double left, double top, double right,
                double bottom, double& enter, double& leave) {
  enter = 0;
  leave = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double ps[] = {-dx, dx, -dy, dy};
  const double qs[] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (ps[i] == 0) {
      if (qs[i] < 0) return false;
      continue;
    }
    const double r = qs[i] / ps[i];
    if (ps[i] < 0) enter = std::max(enter, r);
    else leave = std::min(leave, r);
  }
  return enter <= leave;
}

PicturePoint Along(const PicturePoint& a, const PicturePoint& b, double fraction) {
  if (fraction == 0) return a;
  if (fraction == 1) return b;
  return {a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction};
}

}  // namespace

PicturePoint CanvasPosition(const Graph& graph, double x, double y) {
  return {Limited(graph.ExactColumn(x) + 0.5), Limited(graph.ExactRow(y) + 0.5)};
}

std::vector<PictureLine> CutToArea(const PictureLine& line, double left, double top, double right, double bottom) {
  std::vector<PictureLine> parts;
  bool joined = false;  // the last part ends where the next segment starts
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const PicturePoint &a = line[i], &b = line[i + 1];
    double enter = 0, leave = 0;
    if (!IsFinite(a) || !IsFinite(b) || !CutSegment(a, b, left, top, right, bottom, enter, leave)) {
      joined = false;
      continue;
    }
    if (!joined || enter > 0) parts.push_back({Along(a, b, enter)});
    parts.back().push_back(Along(a, b, leave));
    joined = leave == 1;
  }
  return parts;
}

std::vector<PictureLine> CurvePaths::lines(double margin) {
  std::stable_sort(pieces_.begin(), pieces_.end(),
                   [](const auto& a, const auto& b) { return a.first.step < b.first.step; });
  std::vector<PictureLine> joined;
  const PlotPoint* previousEnd = nullptr;
  for (const auto& [from, to] : pieces_) {
    if (!previousEnd || previousEnd->step != from.step) joined.push_back({CanvasPosition(graph_, from.x, from.y)});
    joined.back().push_back(CanvasPosition(graph_, to.x, to.y));
    previousEnd = &to;
  }
  const double right = graph_.canvas().width() + margin, bottom = graph_.canvas().height() + margin;
  std::vector<PictureLine> cut;
  for (const PictureLine& line : joined) {
    for (PictureLine& part : CutToArea(line, -margin, -margin, right, bottom)) cut.push_back(std::move(part));
  }
  return cut;
}

}  // namespace corvane
