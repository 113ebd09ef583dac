// Runs every benchmark and prints one table instead of Google Benchmark's own report.
#include <benchmark/benchmark.h>

#include "benchmarks.h"
#include "results.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  corvane::bench::RegisterEvaluationBenchmarks();
  corvane::bench::RegisterReplotBenchmarks();
  corvane::bench::RegisterHistoryBenchmarks();
  corvane::bench::ResultCollector results;
  benchmark::RunSpecifiedBenchmarks(&results);
  corvane::bench::PrintTable(results);
  benchmark::Shutdown();
  return results.anyFailed() ? 1 : 0;
}
