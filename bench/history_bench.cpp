// The console history: the core of one paint (which entries and rows are drawn, and their result
// texts) for a short and a very long history, and what a long history costs in memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <string>

#include "benchmarks.h"
#include "console/console_session.h"
#include "console/history.h"
#include "console/history_rows.h"
#include "console/history_scroll.h"
#include "console/result_text.h"

namespace corvane::bench {
namespace {

// A console window of the default layout: history area 600 pixels tall, rows 20 pixels high.
constexpr int kClientTop = 0, kClientBottom = 600, kRowHeight = 20;

// Typical console lines: short and long, good and failing, assignments and blanks.
std::string ConsoleLine(std::size_t i) {
  switch (i % 5) {
    case 0: return "a=" + std::to_string(i);
    case 1: return "sin(a)*cos(a/2)+a^2";
    case 2: return "b=sqrt(abs(a))*exp(-a^2/10)+mod(floor(a*10),3)";
    case 3: return "undefined+1";
    default: return "";
  }
}

// The console's lines as the Immediate window keeps them.
struct Console {
  ConsoleSession session;
  History history;
  std::size_t textBytes = 0;

  void enter(const std::string& line) {
    const LineOutcome outcome = session.enterLine(line);
    history.add(outcome);
    textBytes += outcome.text.size();
  }
};

void Fill(Console& console, std::size_t entries) {
  for (std::size_t i = 0; i < entries; ++i) console.enter(ConsoleLine(i));
}

// What a paint computes before it draws, with the view scrolled up by as many rows as the history
// has entries (halfway, as far as a short one lets it): the entries in view, their rows and their
// result texts.
void PaintCore(benchmark::State& state, std::size_t entries) {
  Console console;
  Fill(console, entries);
  const History& history = console.history;
  const int page = PageRows(kClientBottom - kClientTop, kRowHeight);
  const std::size_t offset = ScrollOffsetBy(0, static_cast<long long>(entries), entries, page);
  for (auto _ : state) {
    const EntryRange shown = VisibleEntryRange(kClientTop, kClientBottom, kRowHeight, offset, history.size());
    const long long bottom = StackBottom(kClientBottom, kRowHeight, offset);
    for (std::size_t index = shown.first; index < shown.first + shown.count; ++index) {
      const std::size_t position = history.size() - 1 - index;
      const EntryRows rows = HistoryEntryRows(bottom, kRowHeight, index);
      const std::string result = ResultText(history.text(position), history.ok(position), history.value(position));
      benchmark::DoNotOptimize(rows);
      benchmark::DoNotOptimize(result.data());
    }
  }
}

// Heap in use for a long history against the bytes of its texts.
void LongHistoryMemory(benchmark::State& state) {
  for (auto _ : state) {
    Console console;
    console.enter("warm=1");  // the session's own buffers exist before the measurement
    const std::size_t before = mallinfo2().uordblks;
    const std::size_t textsBefore = console.textBytes;
    Fill(console, kLongHistory);
    state.counters["heap_bytes"] = static_cast<double>(mallinfo2().uordblks - before);
    state.counters["text_bytes"] = static_cast<double>(console.textBytes - textsBefore);
    state.counters["entry_size"] = sizeof(std::uint32_t) + sizeof(double);  // a text end and a value
  }
}

}  // namespace

std::string HistoryPaintName(std::size_t entries) { return "history/paint/" + std::to_string(entries); }
std::string HistoryMemoryName() { return "history/memory/" + std::to_string(kLongHistory); }

void RegisterHistoryBenchmarks() {
  for (std::size_t entries : {kShortHistory, kLongHistory})
    benchmark::RegisterBenchmark(HistoryPaintName(entries).c_str(), PaintCore, entries)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(HistoryMemoryName().c_str(), LongHistoryMemory)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace corvane::bench
