#pragma once
// What the evaluation benchmarks share: the sample values, the clock, the comparisons of results,
// and our evaluator and muparser's on the same function.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/builtins.h"
#include "engine/eval_context.h"
#include "engine/expression.h"

namespace corvane::bench {

// x walks over the initial view, one column of a 1024-pixel canvas at a time.
inline constexpr std::size_t kSampleCount = 1024;
const std::array<double, kSampleCount>& SampleValues();

[[noreturn]] void Abort(const std::string& why);

// CPU time of this thread: time the thread spent waiting for the processor does not count.
double ThreadSeconds();

// The thread's seconds for one step, whose writes the optimiser must keep.
template <typename Step>
double Timed(Step step) {
  const double start = ThreadSeconds();
  step();
  benchmark::ClobberMemory();
  return ThreadSeconds() - start;
}

// The same double to the bit, where any two NaNs count as the same.
inline bool SameBits(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

// muparser's value is ours to its own rounding.
inline bool PeerAgrees(double ours, double peer) {
  return std::isnan(ours) ? std::isnan(peer) : std::fabs(ours - peer) <= 1e-12 * (1 + std::fabs(ours));
}

struct OurEvaluator {
  EvalContext context;
  Expression expression{context};

  explicit OurEvaluator(const char* text);
  double operator()(double x) {
    context.setVariable("x", x);
    if (!expression.evaluate()) Abort("evaluation failed");
    return expression.result();
  }
};

// A muparser parser on text with x at the given address; mod and floor are defined through
// DefineFun with the C library's fmod and floor.
void SetUpPeer(mu::Parser& parser, const char* text, double* x);

struct PeerEvaluator {
  mu::Parser parser;
  double x = 0;

  explicit PeerEvaluator(const char* text) { SetUpPeer(parser, text, &x); }
  double operator()(double value) {
    x = value;
    return parser.Eval();
  }
};

// muparser's bulk mode: x is an array, and one call evaluates the text for each of its values.
struct BulkPeerEvaluator {
  mu::Parser parser;
  std::vector<double> xs;

  BulkPeerEvaluator(const char* text, std::vector<double> values) : xs(std::move(values)) {
    SetUpPeer(parser, text, xs.data());
  }
  void operator()(std::vector<double>& results) { parser.Eval(results.data(), static_cast<int>(xs.size())); }
};

}  // namespace corvane::bench
