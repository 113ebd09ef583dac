// Compile once, evaluate many times with x changing on every call: ours against muparser.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "engine/builtins.h"
#include "engine/eval_context.h"
#include "engine/expression.h"
#include "workloads.h"

namespace corvane::bench {
namespace {

// x walks over the initial view, one column of a 1024-pixel canvas at a time.
std::array<double, 1024> SampleValues() {
  std::array<double, 1024> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = -10.0 + 20.0 * i / values.size();
  return values;
}
const std::array<double, 1024> kXs = SampleValues();

double Mod(double a, double b) { return std::fmod(a, b); }
double Floor(double v) { return std::floor(v); }

[[noreturn]] void Abort(const std::string& why) {
  std::fprintf(stderr, "benchmark setup failed: %s\n", why.c_str());
  std::exit(1);
}

struct OurEvaluator {
  EvalContext context;
  Expression expression{context};

  explicit OurEvaluator(const char* text) {
    registerBuiltins(context);
    if (!expression.compile(text)) Abort(std::string("does not compile: ") + text);
  }
  double operator()(double x) {
    context.setVariable("x", x);
    if (!expression.evaluate()) Abort("evaluation failed");
    return expression.result();
  }
};

struct PeerEvaluator {
  mu::Parser parser;
  double x = 0;

  explicit PeerEvaluator(const char* text) {
    try {
      parser.DefineVar("x", &x);
      parser.DefineFun("mod", Mod);
      parser.DefineFun("floor", Floor);
      parser.SetExpr(text);
      parser.Eval();
    } catch (const mu::Parser::exception_type& error) {
      Abort(std::string("muparser refuses ") + text + ": " + error.GetMsg());
    }
  }
  double operator()(double value) {
    x = value;
    return parser.Eval();
  }
};

// The rewritten muparser texts must compute the same function, or the comparison means nothing.
void CheckSameFunction(const PeerExpression& pair) {
  OurEvaluator ours(pair.ours);
  PeerEvaluator peer(pair.muparser);
  for (double x : kXs) {
    const double a = ours(x), b = peer(x);
    const bool same = std::isnan(a) ? std::isnan(b) : std::fabs(a - b) <= 1e-12 * (1 + std::fabs(a));
    if (!same) Abort(std::string(pair.ours) + " and muparser's " + pair.muparser + " differ");
  }
}

// CPU time of this thread: time the thread spent waiting for the processor does not count.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Enough evaluations that reading the clock around them costs nothing worth counting.
constexpr std::size_t kBlock = 4096;

template <typename Evaluator>
double TimeBlock(Evaluator& evaluate) {
  const double start = ThreadSeconds();
  for (std::size_t i = 0; i < kBlock; ++i) benchmark::DoNotOptimize(evaluate(kXs[i & (kXs.size() - 1)]));
  return ThreadSeconds() - start;
}

// Ours and muparser take turns in blocks inside one benchmark, so both run under the same load of
// the machine and their ratio stays steady even where the times themselves drift.
void EvaluatePair(benchmark::State& state, const PeerExpression& pair) {
  OurEvaluator ours(pair.ours);
  PeerEvaluator peer(pair.muparser);
  double oursSeconds = 0, peerSeconds = 0;
  std::size_t ourAllocations = 0;
  for (auto _ : state) {
    const AllocationMeter meter;
    oursSeconds += TimeBlock(ours);
    ourAllocations += meter.elapsed().allocations;
    peerSeconds += TimeBlock(peer);
  }
  const double evaluations = static_cast<double>(state.iterations() * kBlock);
  state.counters[kOursCounter] = oursSeconds / evaluations;
  state.counters[kPeerCounter] = peerSeconds / evaluations;
  state.counters[kAllocationsCounter] = static_cast<double>(ourAllocations) / evaluations;
}

}  // namespace

std::string EvaluationName(std::size_t expression) { return "eval/" + std::to_string(expression); }

void RegisterEvaluationBenchmarks() {
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    CheckSameFunction(kEvaluationSet[i]);
    benchmark::RegisterBenchmark(EvaluationName(i).c_str(), EvaluatePair, kEvaluationSet[i]);
  }
}

}  // namespace corvane::bench
