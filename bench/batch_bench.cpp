// One expression for a whole row of x values: our batch against the same function compiled as
// C++ and called per value through a pointer, and against muparser's bulk mode.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "evaluators.h"
#include "workloads.h"

namespace corvane::bench {
namespace {

constexpr std::size_t kBatchValues = 4096;

std::vector<double> BatchValues() {
  std::vector<double> values(kBatchValues);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = SampleValues()[i % kSampleCount];
  return values;
}

// The batch must give what single evaluations give and what the compiled function gives, bit for
// bit; muparser's bulk mode what muparser gives, to its own rounding.
void CheckSameFunction(const PeerExpression& pair) {
  const std::vector<double> values = BatchValues();
  OurEvaluator ours(pair.ours);
  std::vector<double> batch(values.size()), bulk(values.size());
  if (!ours.expression.evaluateBatch("x", values, batch)) Abort(std::string("batch of ") + pair.ours + " failed");
  BulkPeerEvaluator peer(pair.muparser, values);
  peer(bulk);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double single = ours(values[i]);
    if (!SameBits(batch[i], single) || !SameBits(batch[i], pair.compiled(values[i]))) {
      Abort(std::string(pair.ours) + ": batch, single and compiled values differ");
    }
    if (!PeerAgrees(single, bulk[i])) Abort(std::string(pair.ours) + " and muparser's bulk " + pair.muparser + " differ");
  }
}

// The three take turns inside one benchmark, so all run under the same load of the machine.
void EvaluateBatches(benchmark::State& state, const PeerExpression& pair) {
  const std::vector<double> values = BatchValues();
  std::vector<double> results(values.size());
  OurEvaluator ours(pair.ours);
  BulkPeerEvaluator bulk(pair.muparser, values);
  double (*const compiled)(double) = pair.compiled;
  ours.expression.evaluateBatch("x", values, results);  // the first batch sizes the buffers
  double oursSeconds = 0, compiledSeconds = 0, bulkSeconds = 0;
  std::size_t ourAllocations = 0;
  for (auto _ : state) {
    const AllocationMeter meter;
    oursSeconds += Timed([&] { ours.expression.evaluateBatch("x", values, results); });
    ourAllocations += meter.elapsed().allocations;
    compiledSeconds += Timed([&] {
      for (std::size_t i = 0; i < values.size(); ++i) results[i] = compiled(values[i]);
    });
    bulkSeconds += Timed([&] { bulk(results); });
  }
  const double evaluations = static_cast<double>(state.iterations() * values.size());
  state.counters[kOursCounter] = oursSeconds / evaluations;
  state.counters[kCompiledCounter] = compiledSeconds / evaluations;
  state.counters[kBulkCounter] = bulkSeconds / evaluations;
  state.counters[kAllocationsCounter] = static_cast<double>(ourAllocations) / evaluations;
}

}  // namespace

std::string BatchName(std::size_t expression) { return "batch/" + std::to_string(expression); }

void RegisterBatchBenchmarks() {
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    CheckSameFunction(kEvaluationSet[i]);
    benchmark::RegisterBenchmark(BatchName(i).c_str(), EvaluateBatches, kEvaluationSet[i]);
  }
}

}  // namespace corvane::bench
