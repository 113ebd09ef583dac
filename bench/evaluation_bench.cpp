// Compile once, evaluate many times with x changing on every call: ours against muparser.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

template <typename Evaluator>
void EvaluateMany(benchmark::State& state, const char* text) {
  Evaluator evaluate(text);
  std::size_t i = 0;
  const AllocationMeter meter;
  for (auto _ : state) benchmark::DoNotOptimize(evaluate(kXs[i++ & (kXs.size() - 1)]));
  state.counters[kAllocationsCounter] = benchmark::Counter(
      static_cast<double>(meter.elapsed().allocations), benchmark::Counter::kAvgIterations);
  state.counters[kSamplesCounter] = 1;
}

}  // namespace

std::string EvaluationName(bool peer, std::size_t expression) {
  return std::string(peer ? "eval/muparser/" : "eval/ours/") + std::to_string(expression);
}

void RegisterEvaluationBenchmarks() {
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    const PeerExpression& pair = kEvaluationSet[i];
    CheckSameFunction(pair);
    benchmark::RegisterBenchmark(EvaluationName(false, i).c_str(), EvaluateMany<OurEvaluator>, pair.ours);
    benchmark::RegisterBenchmark(EvaluationName(true, i).c_str(), EvaluateMany<PeerEvaluator>, pair.muparser);
  }
}

}  // namespace corvane::bench
