#include "results.h"

#include <algorithm>
#include <cstdio>

#include "benchmarks.h"
#include "workloads.h"

namespace corvane::bench {

void ResultCollector::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) {
      std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
      failed_ = true;
      continue;
    }
    if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    // CPU time of the one benchmark thread: other work on a shared machine does not count.
    Measurement measurement{run.cpu_accumulated_time / static_cast<double>(run.iterations), {}};
    for (const auto& [name, counter] : run.counters) measurement.counters[name] = counter.value;
    runs_[run.run_name.function_name].push_back(std::move(measurement));
  }
}

std::optional<Measurement> ResultCollector::find(const std::string& name) const {
  const auto found = runs_.find(name);
  if (found == runs_.end() || found->second.empty()) return std::nullopt;
  // The fastest repetition is the one least disturbed by other work on the machine.
  return *std::min_element(found->second.begin(), found->second.end(),
                           [](const Measurement& a, const Measurement& b) { return a.seconds < b.seconds; });
}

namespace {

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Duration(double seconds) {
  if (seconds < 1e-6) return Format("%.1f ns", seconds * 1e9);
  if (seconds < 1e-3) return Format("%.2f µs", seconds * 1e6);
  return Format("%.2f ms", seconds * 1e3);
}

std::string Bytes(double bytes) { return Format("%.2f MB", bytes / 1e6); }

struct Row {
  std::string what, ours, peer, ratio, allocations, target;
};

void PrintRow(const Row& row) {
  std::printf("| %s | %s | %s | %s | %s | %s |\n", row.what.c_str(), row.ours.c_str(), row.peer.c_str(),
              row.ratio.c_str(), row.allocations.c_str(), row.target.c_str());
}

std::string Verdict(bool met) { return met ? "met" : "**missed**"; }

double Counter(const Measurement& m, const char* name) {
  const auto found = m.counters.find(name);
  return found == m.counters.end() ? 0 : found->second;
}

void EvaluationRows(const ResultCollector& results) {
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    const auto pair = results.find(EvaluationName(i));
    if (!pair) continue;
    const double ours = Counter(*pair, kOursCounter), peer = Counter(*pair, kPeerCounter);
    const double ratio = ours / peer;
    PrintRow({std::string("eval `") + kEvaluationSet[i].ours + "`", Duration(ours), Duration(peer),
              Format("%.2f", ratio), Format("%.2f / eval", Counter(*pair, kAllocationsCounter)),
              "ratio ≤ 1.00: " + Verdict(ratio <= 1.0)});
  }
}

// Allocations per sample: what a replot allocates divided by the evaluations it makes. Anything
// done once per equation stays far below one per sample; an allocation per sample shows as ≥ 1.
std::string AllocationCell(const Measurement& m) {
  const double allocations = Counter(m, kAllocationsCounter), samples = Counter(m, kSamplesCounter);
  std::string cell = Format("%.0f / run", allocations);
  if (samples > 0) cell += Format(", %.3f / sample", allocations / samples);
  return cell;
}

void ReplotRow(const ResultCollector& results, const std::string& label, const std::string& name,
               const std::string& target) {
  const auto m = results.find(name);
  if (!m) return;
  const double samples = Counter(*m, kSamplesCounter);
  const bool perSampleFree = samples == 0 || Counter(*m, kAllocationsCounter) / samples < 0.5;
  PrintRow({label, Duration(m->seconds), "", "", AllocationCell(*m),
            target.empty() ? "no allocation per sample: " + Verdict(perSampleFree) : target});
}

void GraphRows(const ResultCollector& results) {
  for (auto [w, h] : {std::pair{400, 400}, std::pair{1920, 1080}}) {
    const std::string size = std::to_string(w) + "×" + std::to_string(h);
    ReplotRow(results, "replot 8 rectangular " + size, ReplotName("rectangular", w, h), "");
    ReplotRow(results, "replot 8 polar " + size, ReplotName("polar", w, h), "");
    ReplotRow(results, "replot 4 wild parametric pairs " + size, ReplotName("parametric-wild", w, h), "");
    ReplotRow(results, "replot 4 wild pairs, 100× wider than the view, " + size,
              ReplotName("parametric-wild-far", w, h), "");
  }
  if (const auto drag = results.find(DragName(1920, 1080)))
    ReplotRow(results, "drag step (Drag, SetRange, Replot), 8 rectangular 1920×1080", DragName(1920, 1080),
              "< 16 ms: " + Verdict(drag->seconds < 16e-3));
}

void HistoryRows(const ResultCollector& results) {
  const auto shortPaint = results.find(HistoryPaintName(kShortHistory));
  const auto longPaint = results.find(HistoryPaintName(kLongHistory));
  if (shortPaint && longPaint) {
    const double ratio = longPaint->seconds / shortPaint->seconds;
    PrintRow({"history paint core, 100 000 entries (vs 100)", Duration(longPaint->seconds),
              Duration(shortPaint->seconds), Format("%.2f", ratio), "",
              "independent of length: " + Verdict(ratio < 2.0)});
  }
  if (const auto memory = results.find(HistoryMemoryName())) {
    const double heap = Counter(*memory, "heap_bytes"), texts = Counter(*memory, "text_bytes");
    const double perEntry = heap / static_cast<double>(kLongHistory);
    PrintRow({"history memory, 100 000 entries (vs their texts)", Bytes(heap), Bytes(texts),
              Format("%.2f", heap / texts),
              Format("%.0f B / entry", perEntry) + Format(" (record %.0f B)", Counter(*memory, "entry_size")),
              "≈ texts (≤ 2×): " + Verdict(heap <= 2 * texts)});
  }
}

}  // namespace

void PrintTable(const ResultCollector& results) {
  PrintRow({"case", "ours", "muparser / reference", "ratio", "heap allocations", "target"});
  PrintRow({"---", "---:", "---:", "---:", "---:", "---"});
  EvaluationRows(results);
  GraphRows(results);
  HistoryRows(results);
}

}  // namespace corvane::bench
