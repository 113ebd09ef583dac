#pragma once
// The benchmark groups and the names their runs report under; the table reads them back by name.
#include <cstddef>
#include <string>

namespace corvane::bench {

// Counters every benchmark reports, averaged per iteration.
inline constexpr const char* kAllocationsCounter = "allocations";
inline constexpr const char* kSamplesCounter = "samples";

// Seconds per evaluation of ours and of muparser, measured in alternating blocks.
inline constexpr const char* kOursCounter = "ours_seconds";
inline constexpr const char* kPeerCounter = "muparser_seconds";
std::string EvaluationName(std::size_t expression);
void RegisterEvaluationBenchmarks();

std::string ReplotName(const std::string& workload, int width, int height);
std::string DragName(int width, int height);
void RegisterReplotBenchmarks();

std::string HistoryPaintName(std::size_t entries);
std::string HistoryMemoryName();
inline constexpr std::size_t kLongHistory = 100000;
inline constexpr std::size_t kShortHistory = 100;
void RegisterHistoryBenchmarks();

}  // namespace corvane::bench
