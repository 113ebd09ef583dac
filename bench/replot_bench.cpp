// Full redraws of eight equations in each mode, and one drag step, with their heap allocations;
// each against the same redraw evaluating value by value (tests/graph/plain_plotters.h), in turns;
// the curves inside the view with their pieces walked point by point. And smooth 3-pixel curves
// against the plain pen.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "evaluators.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/plot_segment.h"
#include "tests/graph/plain_plotters.h"
#include "workloads.h"

namespace corvane::bench {
namespace {

struct Workload {
  const char* name;
  GraphMode mode;
  const std::array<std::string, kEquationSlots>* equations;
  // Evaluations one replot makes, when the plotters' rules fix the number; 0 when the curves decide.
  double samplesPerColumn;
  double samplesPerReplot;
  // How the per-value redraw draws the curves' pieces: walking every point (the pieces lie in
  // the view), or clipped (the far pieces' full walks would take seconds).
  plain::SegmentDrawer perValueDrawer;
};

const std::array<Workload, 4> kWorkloads{{
    {"rectangular", GraphMode::Rectangular, &kRectangularEquations, kEquationSlots, 0, DrawPlotSegment},
    {"polar", GraphMode::Polar, &kPolarCurves, 0, 0, plain::WalkedSegment},
    {"parametric-wild", GraphMode::Parametric, &kWildPairs, 0, 2.0 * 4 * kFullDepthEvaluations, plain::WalkedSegment},
    {"parametric-wild-far", GraphMode::Parametric, &kFarWildPairs, 0, 2.0 * 4 * kFullDepthEvaluations,
     DrawPlotSegment},
}};

// Our graph with the workload's equations, and a twin without them on which the same equations are
// drawn value by value after each of its own replots.
struct Scenes {
  struct Scene {
    Canvas canvas;
    NullGraphHost host;
    Graph graph{canvas, host};
    Scene(GraphMode mode, int width, int height) : canvas(width, height) { graph.options.graphMode = mode; }
  };
  const Workload& workload;
  Scene ours, perValue;

  Scenes(const Workload& w, int width, int height)
      : workload(w), ours(w.mode, width, height), perValue(w.mode, width, height) {
    ours.graph.equationTexts = *w.equations;
  }
  void drawPerValue() { plain::Plots(perValue.graph, *workload.equations, workload.perValueDrawer); }
};

void Report(benchmark::State& state, double oursSeconds, double perValueSeconds, std::size_t allocations,
            double samples) {
  const double runs = static_cast<double>(state.iterations());
  state.counters[kOursCounter] = oursSeconds / runs;
  state.counters[kPeerCounter] = perValueSeconds / runs;
  state.counters[kAllocationsCounter] = static_cast<double>(allocations) / runs;
  state.counters[kSamplesCounter] = samples;
}

void Replot(benchmark::State& state, const Workload& workload, int width, int height) {
  Scenes scenes(workload, width, height);
  double ours = 0, perValue = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    const AllocationMeter meter;
    ours += Timed([&] { scenes.ours.graph.Replot(); });
    allocations += meter.elapsed().allocations;
    perValue += Timed([&] {
      scenes.perValue.graph.Replot();
      scenes.drawPerValue();
    });
  }
  Report(state, ours, perValue, allocations, workload.samplesPerReplot + workload.samplesPerColumn * width);
}

// One mouse move of a drag: Drag runs SetRange with redraw, which replots. The mouse goes back and
// forth so the view stays near the start.
void DragStep(benchmark::State& state, int width, int height) {
  Scenes scenes(kWorkloads[0], width, height);
  scenes.ours.graph.BeginDrag(width / 2, height / 2);
  scenes.perValue.graph.BeginDrag(width / 2, height / 2);
  bool right = true;
  double ours = 0, perValue = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    const int x = width / 2 + (right ? 7 : 0), y = height / 2 + (right ? 3 : 0);
    right = !right;
    const AllocationMeter meter;
    ours += Timed([&] { scenes.ours.graph.Drag(x, y); });
    allocations += meter.elapsed().allocations;
    perValue += Timed([&] {
      scenes.perValue.graph.Drag(x, y);
      scenes.drawPerValue();
    });
  }
  Report(state, ours, perValue, allocations, kWorkloads[0].samplesPerColumn * width);
}

// Eight rectangular curves drawn smooth and 3 pixels wide against the same drawn by the plain pen.
void SmoothReplot(benchmark::State& state, int width, int height) {
  Scenes scenes(kWorkloads[0], width, height);
  scenes.perValue.graph.equationTexts = *kWorkloads[0].equations;
  scenes.ours.graph.options.smoothCurves = true;
  scenes.ours.graph.options.lineWidth = 3;
  double smooth = 0, plainPen = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    const AllocationMeter meter;
    smooth += Timed([&] { scenes.ours.graph.Replot(); });
    allocations += meter.elapsed().allocations;
    plainPen += Timed([&] { scenes.perValue.graph.Replot(); });
  }
  Report(state, smooth, plainPen, allocations, kWorkloads[0].samplesPerColumn * width);
}

struct Size {
  int width, height;
};
constexpr std::array<Size, 2> kSizes{{{400, 400}, {1920, 1080}}};

}  // namespace

std::string ReplotName(const std::string& workload, int width, int height) {
  return "replot/" + workload + "/" + std::to_string(width) + "x" + std::to_string(height);
}

std::string SmoothReplotName(int width, int height) {
  return "replot/rectangular-smooth-3/" + std::to_string(width) + "x" + std::to_string(height);
}

std::string DragName(int width, int height) {
  return "drag/rectangular/" + std::to_string(width) + "x" + std::to_string(height);
}

void RegisterReplotBenchmarks() {
  for (const Workload& workload : kWorkloads)
    for (Size size : kSizes)
      benchmark::RegisterBenchmark(ReplotName(workload.name, size.width, size.height).c_str(), Replot,
                                   workload, size.width, size.height)
          ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(DragName(1920, 1080).c_str(), DragStep, 1920, 1080)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(SmoothReplotName(1920, 1080).c_str(), SmoothReplot, 1920, 1080)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace corvane::bench
