#pragma once
// The benchmark groups and the names their runs report under; the table reads them back by name.
#include <cstddef>
#include <string>

namespace corvane::bench {

// Counters every benchmark reports, averaged per iteration.
inline constexpr const char* kAllocationsCounter = "allocations";
inline constexpr const char* kSamplesCounter = "samples";

// Seconds per evaluation (or per run) of ours and of what it is compared with, measured in
// alternating turns.
inline constexpr const char* kOursCounter = "ours_seconds";
inline constexpr const char* kPeerCounter = "peer_seconds";          // muparser; per-value replots
inline constexpr const char* kCompiledCounter = "compiled_seconds";  // the function compiled as C++
inline constexpr const char* kBulkCounter = "bulk_seconds";          // muparser's bulk mode
std::string EvaluationName(std::size_t expression);
void RegisterEvaluationBenchmarks();
std::string BatchName(std::size_t expression);
void RegisterBatchBenchmarks();
// f'(x) per value (ours) and f''(x) against f's own batch (peer).
inline constexpr const char* kSecondDerivativeCounter = "second_seconds";
std::string DerivativeName(std::size_t expression);
void RegisterDerivativeBenchmarks();

std::string ReplotName(const std::string& workload, int width, int height);
std::string DragName(int width, int height);
std::string SmoothReplotName(int width, int height);
void RegisterReplotBenchmarks();
std::string SliderStepName(int width, int height);
void RegisterSliderBenchmarks();

std::string HistoryPaintName(std::size_t entries);
std::string HistoryMemoryName();
inline constexpr std::size_t kLongHistory = 100000;
inline constexpr std::size_t kShortHistory = 100;
void RegisterHistoryBenchmarks();

}  // namespace corvane::bench
