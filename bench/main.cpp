// Runs every benchmark and prints the tables instead of Google Benchmark's own report.
#include <benchmark/benchmark.h>
#include <omp.h>

#include "benchmarks.h"
#include "results.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  omp_set_num_threads(1);  // muparser's bulk mode runs on one thread, as everything here does
  corvane::bench::RegisterEvaluationBenchmarks();
  corvane::bench::RegisterBatchBenchmarks();
  corvane::bench::RegisterDerivativeBenchmarks();
  corvane::bench::RegisterReplotBenchmarks();
  corvane::bench::RegisterSliderBenchmarks();
  corvane::bench::RegisterHistoryBenchmarks();
  corvane::bench::ResultCollector results;
  benchmark::RunSpecifiedBenchmarks(&results);
  corvane::bench::PrintTables(results);
  benchmark::Shutdown();
  return results.anyFailed() ? 1 : 0;
}
