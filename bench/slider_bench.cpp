// One step of a variable's slider: the variable set, the curves that read it replotted and shown,
// against a plain replot of the same curves, in turns.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "evaluators.h"
#include "engine/builtins.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/variable_rows.h"
#include "workloads.h"

namespace corvane::bench {
namespace {

// The rectangular set, each curve scaled by the slider's variable.
std::array<std::string, kEquationSlots> SliderEquations() {
  std::array<std::string, kEquationSlots> texts;
  for (int slot = 0; slot < kEquationSlots; ++slot) texts[slot] = "a*(" + kRectangularEquations[slot] + ")/4";
  return texts;
}

void SliderStep(benchmark::State& state, int width, int height) {
  EvalContext console;
  registerBuiltins(console);
  SharedVariables shared(console);
  shared.set("a", 1);
  Canvas canvas(width, height);
  NullGraphHost host;  // its showGraph stands for the program's copy to the screen
  Graph graph(canvas, host);
  graph.sharedVariables = &shared;
  graph.equationTexts = SliderEquations();
  const std::vector<std::string> moved{"a"};
  const SliderRange range;
  int position = SliderPosition(range, 1);
  double step = 0, plain = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    position = position == kSliderSteps / 2 ? kSliderSteps / 2 + 1 : kSliderSteps / 2;  // to and fro
    const AllocationMeter meter;
    double start = ThreadSeconds();
    shared.set("a", SliderValue(range, position));
    if (!graph.ReplotFor(moved)) state.SkipWithError("the slider replotted nothing");
    benchmark::ClobberMemory();
    step += ThreadSeconds() - start;
    allocations += meter.elapsed().allocations;
    start = ThreadSeconds();
    graph.Replot();
    benchmark::ClobberMemory();
    plain += ThreadSeconds() - start;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters[kOursCounter] = step / runs;
  state.counters[kPeerCounter] = plain / runs;
  state.counters[kAllocationsCounter] = static_cast<double>(allocations) / runs;
  state.counters[kSamplesCounter] = double(kEquationSlots) * width;
}

}  // namespace

std::string SliderStepName(int width, int height) {
  return "slider/rectangular/" + std::to_string(width) + "x" + std::to_string(height);
}

void RegisterSliderBenchmarks() {
  benchmark::RegisterBenchmark(SliderStepName(1920, 1080).c_str(), SliderStep, 1920, 1080)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace corvane::bench
