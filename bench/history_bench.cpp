// The console history: the core of one paint (which entries and rows are drawn, and their result
// texts) for a short and a very long history, and what a long history costs in memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "benchmarks.h"
#include "console/console_session.h"
#include "console/history_entry.h"
#include "console/history_rows.h"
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

// The console's history as the Immediate window keeps it: newest first, each entry owning the
// next older one.
struct History {
  ConsoleSession session;
  std::unique_ptr<HistoryEntry> newest;
  std::size_t count = 0;
  std::size_t textBytes = 0;

  void enter(const std::string& line) {
    auto entry = std::make_unique<HistoryEntry>();
    static_cast<LineOutcome&>(*entry) = session.enterLine(line);
    textBytes += entry->text.size();
    entry->older = std::move(newest);
    newest = std::move(entry);
    ++count;
  }
};

void Fill(History& history, std::size_t entries) {
  for (std::size_t i = 0; i < entries; ++i) history.enter(ConsoleLine(i));
}

// What a paint computes before it draws: the entries that reach into the view, their rows and
// their result texts.
void PaintCore(benchmark::State& state, std::size_t entries) {
  History history;
  Fill(history, entries);
  for (auto _ : state) {
    const std::size_t visible = VisibleHistoryEntries(kClientTop, kClientBottom, kRowHeight, history.count);
    const HistoryEntry* entry = history.newest.get();
    for (std::size_t i = 0; i < visible; ++i, entry = entry->older.get()) {
      const EntryRows rows = HistoryEntryRows(kClientBottom, kRowHeight, i);
      const std::string result = ResultText(*entry);
      benchmark::DoNotOptimize(rows);
      benchmark::DoNotOptimize(result.data());
    }
  }
}

// Heap in use for a long history against the bytes of its texts.
void LongHistoryMemory(benchmark::State& state) {
  for (auto _ : state) {
    History history;
    history.enter("warm=1");  // the session's own buffers exist before the measurement
    const std::size_t before = mallinfo2().uordblks;
    const std::size_t textsBefore = history.textBytes;
    Fill(history, kLongHistory);
    state.counters["heap_bytes"] = static_cast<double>(mallinfo2().uordblks - before);
    state.counters["text_bytes"] = static_cast<double>(history.textBytes - textsBefore);
    state.counters["entry_size"] = sizeof(HistoryEntry);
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
