#pragma once
// The runs of one benchmark session, collected by name, and the tables printed from them.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane::bench {

struct Measurement {
  double seconds = 0;  // CPU time per iteration
  std::map<std::string, double> counters;
};

class ResultCollector final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;

  // The fastest repetition of the benchmark of that name.
  std::optional<Measurement> find(const std::string& name) const;
  bool anyFailed() const { return failed_; }

 private:
  std::map<std::string, std::vector<Measurement>> runs_;
  bool failed_ = false;
};

// Two Markdown tables: evaluation (single and batch) against its peers; replots, the drag step and
// the history.
void PrintTables(const ResultCollector& results);

}  // namespace corvane::bench
