/*
 * Collects the benchmark runs and prints them as Markdown tables with a verdict on each target.
 * ReportRuns files every usable run under its benchmark's name, and find later picks one
 * measurement for a name. The table functions rebuild those names with the same helpers that
 * registration used, read the counters and turn them into ratios. A name without a measurement, as
 * after a filtered or failed run, just drops its row, so the tables must be printed after the
 * benchmarks have run.
 */
#include "results.h"

#include <algorithm>
#include <cstdio>

#include "benchmarks.h"
#include "workloads.h"

namespace corvane::bench {

void ResultCollector::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // An errored run is reported at once and stored nowhere, so its unusable timings can't reach a
    // table.
    if (run.error_occurred) {
      std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
      failed_ = true;
      continue;
    }
    // Aggregates such as the mean of several repetitions are skipped, since find would let them
    // compete with real runs. The iteration check also guards the division below.
    if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    // CPU time of the one benchmark thread: other work on a shared machine does not count.
    Measurement measurement{run.cpu_accumulated_time / static_cast<double>(run.iterations), {}};
    for (const auto& [name, counter] : run.counters) measurement.counters[name] = counter.value;
    // function_name leaves out suffixes such as the fixed iteration count, so the memory benchmark
    // is found under its plain name. Repetitions share a name and gather in one list.
    runs_[run.run_name.function_name].push_back(std::move(measurement));
  }
}

// Returns one whole measurement, so counters read from it come from the same repetition and their
// ratio is consistent. The choice goes by the time of the full iteration, with the turns of all
// sides in it, and not by a single counter.
std::optional<Measurement> ResultCollector::find(const std::string& name) const {
  const auto found = runs_.find(name);
  if (found == runs_.end() || found->second.empty()) return std::nullopt;
  // The fastest repetition is the one least disturbed by other work on the machine.
  return *std::min_element(found->second.begin(), found->second.end(),
                           [](const Measurement& a, const Measurement& b) { return a.seconds < b.seconds; });
}

namespace {

// The targets of the engine and the plotters.
constexpr double kSingleToMuparser = 0.8;
constexpr double kBatchToBulk = 0.8;
// Judged on the median over the evaluation set, so one slow expression alone doesn't miss it.
constexpr double kBatchToCompiledMedian = 1.5;
constexpr double kReplotToPerValue = 0.6;
// In seconds, unlike the ratios around it.
constexpr double kDragFrame = 16e-3;
constexpr double kCurvesToFullWalk = 0.5;
constexpr double kSmoothToPlainPen = 3.0;
constexpr double kDerivativeToFunction = 3.0;
constexpr double kSliderToReplot = 1.2;

// The format must take exactly one double. Text beyond 63 bytes is cut off, so long labels are
// joined on outside this function.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The unit is chosen before rounding: 2.5e-7 gives "250.0 ns" and 0.0123 gives "12.30 ms", but
// 0.000999996 prints as "1000.00 µs".
std::string Duration(double seconds) {
  if (seconds < 1e-6) return Format("%.1f ns", seconds * 1e9);
  if (seconds < 1e-3) return Format("%.2f µs", seconds * 1e6);
  return Format("%.2f ms", seconds * 1e3);
}

std::string Bytes(double bytes) { return Format("%.2f MB", bytes / 1e6); }
std::string Ratio(double ratio) { return Format("%.2f", ratio); }

void PrintRow(const std::vector<std::string>& cells) {
  std::string line = "|";
  for (const std::string& cell : cells) line += " " + cell + " |";
  std::puts(line.c_str());
}

// The second row is Markdown's separator line, where "---:" aligns a column to the right. It needs
// as many cells as the titles.
void PrintHeader(const std::vector<std::string>& titles, const std::vector<std::string>& alignments) {
  PrintRow(titles);
  PrintRow(alignments);
}

std::string Verdict(bool met) { return met ? "met" : "**missed**"; }

// "what ≤ 0.80×: met"
std::string Target(const std::string& what, double limit, double ratio) {
  // The unrounded ratio is compared, so 0.803 is shown as 0.80 and still misses a limit of 0.80. A
  // NaN ratio, as from 0/0, counts as missed.
  return what + Format(" ≤ %.2f×: ", limit) + Verdict(ratio <= limit);
}

// An absent counter reads as 0 and can't be told from one that measured 0.
double Counter(const Measurement& m, const char* name) {
  const auto found = m.counters.find(name);
  return found == m.counters.end() ? 0 : found->second;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; an even count
// averages the middle two, so 1, 2, 4, 9 give 3.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void EvaluationTable(const ResultCollector& results) {
  PrintHeader({"expression", "single", "muparser", "ratio", "batch / value", "compiled C++", "ratio",
               "muparser bulk", "ratio", "heap allocations", "target"},
              {"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---"});
  std::vector<double> toCompiled;
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    const auto single = results.find(EvaluationName(i));
    const auto batch = results.find(BatchName(i));
    // The row mixes single and batch results, so it needs both benchmarks.
    if (!single || !batch) continue;
    const double ours = Counter(*single, kOursCounter), muparser = Counter(*single, kPeerCounter);
    // perValue is our batch's time divided by its values, not the value-by-value reference that
    // ReplotRow calls by the same name.
    const double perValue = Counter(*batch, kOursCounter), compiled = Counter(*batch, kCompiledCounter);
    const double bulk = Counter(*batch, kBulkCounter);
    toCompiled.push_back(perValue / compiled);
    PrintRow({std::string("`") + kEvaluationSet[i].ours + "`", Duration(ours), Duration(muparser),
              Ratio(ours / muparser), Duration(perValue), Duration(compiled), Ratio(perValue / compiled),
              Duration(bulk), Ratio(perValue / bulk),
              Format("%.2f / eval, ", Counter(*single, kAllocationsCounter)) +
                  Format("%.2f / value", Counter(*batch, kAllocationsCounter)),
              Target("single / muparser", kSingleToMuparser, ours / muparser) + "; " +
                  Target("batch / bulk", kBatchToBulk, perValue / bulk)});
  }
  // Median can't take an empty list, which is what remains when no expression had both results.
  if (toCompiled.empty()) return;
  const double median = Median(toCompiled);
  PrintRow({"median of the set", "", "", "", "", "", Ratio(median), "", "", "",
            Target("batch / compiled C++", kBatchToCompiledMedian, median)});
}

void DerivativeTable(const ResultCollector& results) {
  PrintHeader({"expression f", "f batch / value", "f' batch / value", "ratio", "f'' batch / value", "ratio", "target"},
              {"---", "---:", "---:", "---:", "---:", "---:", "---"});
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    const auto m = results.find(DerivativeName(i));
    if (!m) continue;
    // The peer counter holds f's own batch here and is the divisor of both ratios. Only f' has a
    // target; f'' is shown for information.
    const double function = Counter(*m, kPeerCounter), first = Counter(*m, kOursCounter);
    const double second = Counter(*m, kSecondDerivativeCounter);
    PrintRow({std::string("`") + kEvaluationSet[i].ours + "`", Duration(function), Duration(first),
              Ratio(first / function), Duration(second), Ratio(second / function),
              Target("f' / f", kDerivativeToFunction, first / function)});
  }
}

struct Row {
  std::string what, ours, peer, ratio, allocations, target;
};

void PrintGraphRow(const Row& row) { PrintRow({row.what, row.ours, row.peer, row.ratio, row.allocations, row.target}); }

// Allocations per sample: what a replot allocates divided by the evaluations it makes. Anything
// done once per equation stays far below one per sample; an allocation per sample shows as ≥ 1.
std::string AllocationCell(const Measurement& m) {
  // With 30 allocations in a replot of 15360 samples the cell reads "30 / run, 0.002 / sample".
  // Where the sample count isn't fixed it is 0, and the second part is left out.
  const double allocations = Counter(m, kAllocationsCounter), samples = Counter(m, kSamplesCounter);
  std::string cell = Format("%.0f / run", allocations);
  if (samples > 0) cell += Format(", %.3f / sample", allocations / samples);
  return cell;
}

std::string AllocationTarget(const Measurement& m) {
  const double samples = Counter(m, kSamplesCounter);
  // Zero samples pass without a check, and testing that first avoids the division. The limit of
  // 0.5 leaves room for work done once per equation.
  return "no allocation per sample: " + Verdict(samples == 0 || Counter(m, kAllocationsCounter) / samples < 0.5);
}

// A replot against the same replot evaluating value by value (or another reference), with the
// reference's target first when it has one.
struct ReferenceTarget {
  const char* what = nullptr;  // none
  double limit = 0;
};

// A null reference.what or a zero frameLimit leaves that target out; the allocation target is
// always printed. The frame limit is held against our own seconds, not against the ratio.
void ReplotRow(const ResultCollector& results, const std::string& label, const std::string& name,
               ReferenceTarget reference, double frameLimit = 0) {
  const auto m = results.find(name);
  if (!m) return;
  const double ours = Counter(*m, kOursCounter), perValue = Counter(*m, kPeerCounter);
  std::string target;
  if (reference.what) target += Target(reference.what, reference.limit, ours / perValue) + "; ";
  if (frameLimit > 0) target += "< " + Duration(frameLimit) + ": " + Verdict(ours < frameLimit) + "; ";
  PrintGraphRow({label, Duration(ours), Duration(perValue), Ratio(ours / perValue), AllocationCell(*m),
                 target + AllocationTarget(*m)});
}

void GraphRows(const ResultCollector& results) {
  // These sizes must match the registered ones, because they are part of the names looked up; a
  // size that was not registered would lose its rows without a message.
  for (auto [w, h] : {std::pair{400, 400}, std::pair{1920, 1080}}) {
    const std::string size = std::to_string(w) + "×" + std::to_string(h);
    // Only the large canvas is held to a reference target; the small one still shows its ratio and
    // its allocation verdict.
    const bool large = w == 1920;
    const ReferenceTarget perValue{"per value", kReplotToPerValue}, fullWalk{"full walk", kCurvesToFullWalk};
    ReplotRow(results, "replot 8 rectangular " + size, ReplotName("rectangular", w, h), large ? perValue : ReferenceTarget{});
    ReplotRow(results, "replot 8 polar " + size + " (vs the full walk)", ReplotName("polar", w, h),
              large ? fullWalk : ReferenceTarget{});
    ReplotRow(results, "replot 4 wild parametric pairs " + size + " (vs the full walk)",
              ReplotName("parametric-wild", w, h), large ? fullWalk : ReferenceTarget{});
    ReplotRow(results, "replot 4 wild pairs, 100× wider than the view, " + size,
              ReplotName("parametric-wild-far", w, h), {});
  }
  ReplotRow(results, "drag step (Drag, SetRange, Replot), 8 rectangular 1920×1080", DragName(1920, 1080),
            {"per value", kReplotToPerValue}, kDragFrame);
  // Here the peer is our own plain pen, so the limit above 1 says how much slower smooth curves
  // may be.
  ReplotRow(results, "replot 8 rectangular, smooth 3-pixel curves 1920×1080 (vs the 1-pixel pen)",
            SmoothReplotName(1920, 1080), {"1-pixel pen", kSmoothToPlainPen});
  ReplotRow(results, "slider step (set a, replot the 8 rectangular curves that read it, show) 1920×1080 (vs their replot)",
            SliderStepName(1920, 1080), {"replot", kSliderToReplot});
}

void HistoryRows(const ResultCollector& results) {
  const auto shortPaint = results.find(HistoryPaintName(kShortHistory));
  const auto longPaint = results.find(HistoryPaintName(kLongHistory));
  if (shortPaint && longPaint) {
    // The paint benchmark sets no counters, so this row uses the CPU time per iteration. Below 2
    // counts as independent of length, which leaves room for noise although the history is 1000
    // times longer.
    const double ratio = longPaint->seconds / shortPaint->seconds;
    PrintGraphRow({"history paint core, 100 000 entries (vs 100)", Duration(longPaint->seconds),
                   Duration(shortPaint->seconds), Ratio(ratio), "", "independent of length: " + Verdict(ratio < 2.0)});
  }
  if (const auto memory = results.find(HistoryMemoryName())) {
    const double heap = Counter(*memory, "heap_bytes"), texts = Counter(*memory, "text_bytes");
    // A heap growth of 3.2 MB would give 32 bytes per entry, to be read beside the record size in
    // the same cell.
    const double perEntry = heap / static_cast<double>(kLongHistory);
    PrintGraphRow({"history memory, 100 000 entries (vs their texts)", Bytes(heap), Bytes(texts), Ratio(heap / texts),
                   Format("%.0f B / entry", perEntry) + Format(" (record %.0f B)", Counter(*memory, "entry_size")),
                   "≈ texts (≤ 2×): " + Verdict(heap <= 2 * texts)});
  }
}

}  // namespace

void PrintTables(const ResultCollector& results) {
  EvaluationTable(results);
  // The blank line ends the Markdown table; without it the next header would be read as another
  // row.
  std::puts("");
  DerivativeTable(results);
  std::puts("");
  // Graph and history rows share this header, so both print through PrintGraphRow with its six
  // cells.
  PrintHeader({"case", "ours", "per value / reference", "ratio", "heap allocations", "target"},
              {"---", "---:", "---:", "---:", "---:", "---"});
  GraphRows(results);
  HistoryRows(results);
}

}  // namespace corvane::bench
