// Full redraws of eight equations in each mode, and one drag step, with their heap allocations.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "graph/canvas.h"
#include "graph/graph.h"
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
};

const std::array<Workload, 4> kWorkloads{{
    {"rectangular", GraphMode::Rectangular, &kRectangularEquations, kEquationSlots, 0},
    {"polar", GraphMode::Polar, &kPolarCurves, 0, 0},
    {"parametric-wild", GraphMode::Parametric, &kWildPairs, 0, 2.0 * 4 * kFullDepthEvaluations},
    {"parametric-wild-far", GraphMode::Parametric, &kFarWildPairs, 0, 2.0 * 4 * kFullDepthEvaluations},
}};

struct Scene {
  Canvas canvas;
  NullGraphHost host;
  Graph graph{canvas, host};

  Scene(const Workload& workload, int width, int height) : canvas(width, height) {
    graph.options.graphMode = workload.mode;
    graph.equationTexts = *workload.equations;
  }
};

void ReportPerRun(benchmark::State& state, const AllocationMeter& meter, double samples) {
  state.counters[kAllocationsCounter] = benchmark::Counter(
      static_cast<double>(meter.elapsed().allocations), benchmark::Counter::kAvgIterations);
  state.counters[kSamplesCounter] = samples;
}

void Replot(benchmark::State& state, const Workload& workload, int width, int height) {
  Scene scene(workload, width, height);
  const AllocationMeter meter;
  for (auto _ : state) {
    scene.graph.Replot();
    benchmark::DoNotOptimize(scene.canvas.pixels());
    benchmark::ClobberMemory();
  }
  ReportPerRun(state, meter, workload.samplesPerReplot + workload.samplesPerColumn * width);
}

// One mouse move of a drag: Drag runs SetRange with redraw, which replots. The mouse goes back and
// forth so the view stays near the start.
void DragStep(benchmark::State& state, int width, int height) {
  Scene scene(kWorkloads[0], width, height);
  scene.graph.BeginDrag(width / 2, height / 2);
  bool right = true;
  const AllocationMeter meter;
  for (auto _ : state) {
    scene.graph.Drag(width / 2 + (right ? 7 : 0), height / 2 + (right ? 3 : 0));
    right = !right;
    benchmark::DoNotOptimize(scene.canvas.pixels());
    benchmark::ClobberMemory();
  }
  ReportPerRun(state, meter, kWorkloads[0].samplesPerColumn * width);
}

struct Size {
  int width, height;
};
constexpr std::array<Size, 2> kSizes{{{400, 400}, {1920, 1080}}};

}  // namespace

std::string ReplotName(const std::string& workload, int width, int height) {
  return "replot/" + workload + "/" + std::to_string(width) + "x" + std::to_string(height);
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
}

}  // namespace corvane::bench
