#include "graph/curve_plotter.h"

#include <cmath>
#include <utility>
#include <vector>

namespace corvane {

namespace {

// A piece by the places of its ends among the points computed: halving copies two numbers.
struct Piece {
  std::size_t start, end;
};

// The pieces of one halving level at a time: those whose ends lie more than sqrt(3) pixels apart
// are halved, with all their midpoints computed in one call; the others are finished. Halving a
// piece into two and each half further is what halving the piece and then the rest of it is.
// The sink's type is known where the pieces are drawn, so that each piece costs no call.
template <typename Sink>
class CurveTracer {
 public:
  CurveTracer(const Graph& graph, CurveFunction& curve, Sink& sink) : graph_(graph), curve_(curve), sink_(sink) {
    points_.reserve(kCurvePieces + 1);
  }

  void trace() {
    constexpr int kInterval = kCurvePieces / 3;
    for (int index = 0; index <= kCurvePieces; index += kInterval) add(index);
    computePoints();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) pieces_.push_back({i, i + 1});
    for (int depth = 0; !pieces_.empty(); ++depth) {
      // The pieces to halve move to the front, in order; the others are finished.
      std::size_t halved = 0;
      ts_.clear();
      indices_.clear();
      for (const Piece& piece : pieces_) {
        if (depth < kMaxTraceDepth && farApart(piece)) {
          add((points_[piece.start].step + points_[piece.end].step) / 2);
          pieces_[halved++] = piece;
        } else {
          finish(piece);
        }
      }
      const std::size_t firstMiddle = points_.size();
      computePoints();
      halves_.clear();
      for (std::size_t i = 0; i < halved; ++i) {
        const std::size_t middle = firstMiddle + i;
        halves_.push_back({pieces_[i].start, middle});
        halves_.push_back({middle, pieces_[i].end});
      }
      pieces_.swap(halves_);
    }
  }

 private:
  void add(int index) {
    indices_.push_back(index);
    ts_.push_back(CurveParameter(graph_, index));
  }

  // The points at ts_, after those computed before.
  void computePoints() {
    if (ts_.empty()) return;
    xs_.resize(ts_.size());
    ys_.resize(ts_.size());
    pixels_.resize(ts_.size());
    curve_.pointsAt(ts_, xs_, ys_);
    graph_.PenPointsAt(xs_, ys_, pixels_);
    for (std::size_t i = 0; i < ts_.size(); ++i) points_.push_back({xs_[i], ys_[i], pixels_[i], indices_[i]});
  }

  bool farApart(const Piece& piece) const {
    const PenPoint &start = points_[piece.start].pixel, &end = points_[piece.end].pixel;
    const double dx = double(end.x) - double(start.x);
    const double dy = double(end.y) - double(start.y);
    return dx * dx + dy * dy > 3;
  }

  void finish(const Piece& piece) const {
    const PlotPoint &start = points_[piece.start], &end = points_[piece.end];
    if (std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(end.x) && std::isfinite(end.y)) {
      sink_.piece(start, end);
    }
  }

  const Graph& graph_;
  CurveFunction& curve_;
  Sink& sink_;
  std::vector<PlotPoint> points_;  // every point computed, each once; its step is its index among the finest pieces' ends
  std::vector<Piece> pieces_, halves_;
  std::vector<int> indices_;
  std::vector<double> ts_, xs_, ys_;
  std::vector<PenPoint> pixels_;
};

// The pieces drawn with the graph's pen as they come.
class PenPieces {
 public:
  PenPieces(Graph& graph, Pixel color) : pen_(graph.Pen(color)) {}
  void piece(const PlotPoint& from, const PlotPoint& to) { pen_.Segment(from.pixel, to.pixel); }

 private:
  CurvePen pen_;
};

}  // namespace

double CurveParameter(const Graph& graph, int index) {
  return std::lerp(graph.tStart, graph.tStop, static_cast<double>(index) / kCurvePieces);
}

void TraceCurve(const Graph& graph, CurveFunction& curve, PieceSink& sink) { CurveTracer(graph, curve, sink).trace(); }

void TraceCurve(Graph& graph, CurveFunction& curve, Pixel color) {
  PenPieces pen(graph, color);
  CurveTracer(std::as_const(graph), curve, pen).trace();
}

}  // namespace corvane
