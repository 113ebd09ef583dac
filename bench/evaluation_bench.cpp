// Compile once, evaluate many times with x changing on every call: ours against muparser.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "evaluators.h"
#include "workloads.h"

namespace corvane::bench {
namespace {

// The rewritten muparser texts must compute the same function, or the comparison means nothing.
void CheckSameFunction(const PeerExpression& pair) {
  OurEvaluator ours(pair.ours);
  PeerEvaluator peer(pair.muparser);
  for (double x : SampleValues()) {
    if (!PeerAgrees(ours(x), peer(x))) Abort(std::string(pair.ours) + " and muparser's " + pair.muparser + " differ");
  }
}

// Enough evaluations that reading the clock around them costs nothing worth counting.
constexpr std::size_t kBlock = 4096;

template <typename Evaluator>
double TimeBlock(Evaluator& evaluate) {
  const auto& xs = SampleValues();
  const double start = ThreadSeconds();
  for (std::size_t i = 0; i < kBlock; ++i) benchmark::DoNotOptimize(evaluate(xs[i % xs.size()]));
  return ThreadSeconds() - start;
}

// Ours and muparser take turns in blocks inside one benchmark, so both run under the same load of
// the machine and their ratio stays steady even where the times themselves drift.
void EvaluatePair(benchmark::State& state, const PeerExpression& pair) {
  OurEvaluator ours(pair.ours);
  PeerEvaluator peer(pair.muparser);
  double oursSeconds = 0, peerSeconds = 0;
  std::size_t ourAllocations = 0;
  for (auto _ : state) {
    const AllocationMeter meter;
    oursSeconds += TimeBlock(ours);
    ourAllocations += meter.elapsed().allocations;
    peerSeconds += TimeBlock(peer);
  }
  const double evaluations = static_cast<double>(state.iterations() * kBlock);
  state.counters[kOursCounter] = oursSeconds / evaluations;
  state.counters[kPeerCounter] = peerSeconds / evaluations;
  state.counters[kAllocationsCounter] = static_cast<double>(ourAllocations) / evaluations;
}

}  // namespace

std::string EvaluationName(std::size_t expression) { return "eval/" + std::to_string(expression); }

void RegisterEvaluationBenchmarks() {
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    CheckSameFunction(kEvaluationSet[i]);
    benchmark::RegisterBenchmark(EvaluationName(i).c_str(), EvaluatePair, kEvaluationSet[i]);
  }
}

}  // namespace corvane::bench
