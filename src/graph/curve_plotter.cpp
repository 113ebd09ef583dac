#include "graph/curve_plotter.h"

#include <cmath>
#include <utility>
#include <vector>

namespace corvane {

namespace {

struct CurvePoint {
  double t;
  PlotPoint at;  // its step is the index of the piece end, in finest pieces from tStart
};

struct Piece {
  CurvePoint start, end;
};

// The pieces of one halving level at a time: those whose ends lie more than sqrt(3) pixels apart
// are halved, with all their midpoints computed in one call; the others are finished. Halving a
// piece into two and each half further is what halving the piece and then the rest of it is.
class CurveTracer {
 public:
  CurveTracer(const Graph& graph, CurveFunction& curve, PieceSink& sink) : graph_(graph), curve_(curve), sink_(sink) {}

  void trace() {
    constexpr int kInterval = kCurvePieces / 3;
    for (int index = 0; index <= kCurvePieces; index += kInterval) add(index);
    computePoints();
    for (std::size_t i = 0; i + 1 < ts_.size(); ++i) pieces_.push_back({pointAt(i), pointAt(i + 1)});
    for (int depth = 0; !pieces_.empty(); ++depth) {
      // The pieces to halve move to the front, in order; the others are finished.
      std::size_t halved = 0;
      ts_.clear();
      indices_.clear();
      for (const Piece& piece : pieces_) {
        if (depth < kMaxTraceDepth && farApart(piece)) {
          add((piece.start.at.step + piece.end.at.step) / 2);
          pieces_[halved++] = piece;
        } else {
          finish(piece);
        }
      }
      computePoints();
      halves_.clear();
      for (std::size_t i = 0; i < halved; ++i) {
        const CurvePoint middle = pointAt(i);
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

  void computePoints() {
    xs_.resize(ts_.size());
    ys_.resize(ts_.size());
    if (!ts_.empty()) curve_.pointsAt(ts_, xs_, ys_);
  }

  CurvePoint pointAt(std::size_t i) const {
    return {ts_[i], {xs_[i], ys_[i], graph_.PenPointAt(xs_[i], ys_[i]), indices_[i]}};
  }

  static bool farApart(const Piece& piece) {
    const double dx = double(piece.end.at.pixel.x) - double(piece.start.at.pixel.x);
    const double dy = double(piece.end.at.pixel.y) - double(piece.start.at.pixel.y);
    return dx * dx + dy * dy > 3;
  }

  void finish(const Piece& piece) const {
    const PlotPoint &start = piece.start.at, &end = piece.end.at;
    if (std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(end.x) && std::isfinite(end.y)) {
      sink_.piece(start, end);
    }
  }

  const Graph& graph_;
  CurveFunction& curve_;
  PieceSink& sink_;
  std::vector<Piece> pieces_, halves_;
  std::vector<int> indices_;
  std::vector<double> ts_, xs_, ys_;
};

// The pieces drawn with the graph's pen as they come.
class PenPieces final : public PieceSink {
 public:
  PenPieces(Graph& graph, Pixel color) : pen_(graph.Pen(color)) {}
  void piece(const PlotPoint& from, const PlotPoint& to) override { pen_.Segment(from.pixel, to.pixel); }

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
  TraceCurve(std::as_const(graph), curve, pen);
}

}  // namespace corvane
