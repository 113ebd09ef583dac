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
    makeRoom(4);
    for (int i = 0; i <= 3; ++i) add(i, i * kInterval);
    computePoints(4);
    pieces_ = {{0, 1}, {1, 2}, {2, 3}};
    for (int depth = 0; !pieces_.empty(); ++depth) {
      // The pieces to halve move to the front, in order; the others are finished.
      makeRoom(pieces_.size());
      std::size_t halved = 0;
      for (const Piece& piece : pieces_) {
        if (depth < kMaxTraceDepth && farApart(piece)) {
          add(halved, (points_[piece.start].step + points_[piece.end].step) / 2);
          pieces_[halved++] = piece;
        } else {
          finish(piece);
        }
      }
      const std::size_t firstMiddle = points_.size();
      computePoints(halved);
      halves_.resize(2 * halved);
      for (std::size_t i = 0; i < halved; ++i) {
        const std::size_t middle = firstMiddle + i;
        halves_[2 * i] = {pieces_[i].start, middle};
        halves_[2 * i + 1] = {middle, pieces_[i].end};
      }
      pieces_.swap(halves_);
    }
  }

 private:
  // Room for a batch of count points, written in place by add.
  void makeRoom(std::size_t count) {
    if (ts_.size() >= count) return;
    ts_.resize(count);
    indices_.resize(count);
  }

  void add(std::size_t i, int index) {
    indices_[i] = index;
    ts_[i] = CurveParameter(graph_, index);
  }

  // The first count points added, after those computed before.
  void computePoints(std::size_t count) {
    if (count == 0) return;
    xs_.resize(count);
    ys_.resize(count);
    pixels_.resize(count);
    curve_.pointsAt(std::span(ts_).first(count), xs_, ys_);
    graph_.PenPointsAt(xs_, ys_, pixels_);
    for (std::size_t i = 0; i < count; ++i) points_.push_back({xs_[i], ys_[i], pixels_[i], indices_[i]});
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
