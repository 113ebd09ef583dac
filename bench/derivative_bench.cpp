// Exact derivatives in a batch: f'(x) and f''(x) of each expression of the evaluation set, per
// value, against the batch of f itself, taking turns inside one benchmark.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "evaluators.h"
#include "workloads.h"

namespace corvane::bench {
namespace {

// f as a reference, and a text calling it, compiled in a context of their own.
struct CallOfEquation {
  EvalContext context;
  Expression expression{context};

  CallOfEquation(const char* f, const char* call) {
    registerBuiltins(context);
    const std::optional<Reference> reference = MakeReference(f, "x");
    if (!reference) Abort(std::string("does not compile: ") + f);
    context.defineReference("f", *reference);
    if (!expression.compile(call)) Abort(std::string("does not compile: ") + call);
  }
  void batch(const std::vector<double>& values, std::vector<double>& results) {
    if (!expression.evaluateBatch("x", values, results)) Abort("the derivative's batch failed");
  }
};

std::vector<double> Values() {
  const auto& samples = SampleValues();
  return std::vector<double>(samples.begin(), samples.end());
}

// A derivative's batch gives what its single evaluations give.
void CheckBatchIsSingle(const char* f, const char* call) {
  CallOfEquation derivative(f, call);
  const std::vector<double> values = Values();
  std::vector<double> batch(values.size());
  derivative.batch(values, batch);
  for (std::size_t i = 0; i < values.size(); ++i) {
    derivative.context.setVariable("x", values[i]);
    if (!derivative.expression.evaluate() || !SameBits(derivative.expression.result(), batch[i])) {
      Abort(std::string(call) + " of " + f + ": batch and single evaluations differ");
    }
  }
}

void EvaluateDerivatives(benchmark::State& state, const char* f) {
  const std::vector<double> values = Values();
  std::vector<double> results(values.size());
  OurEvaluator function(f);
  CallOfEquation first(f, "f'(x)"), second(f, "f''(x)");
  double functionSeconds = 0, firstSeconds = 0, secondSeconds = 0;
  for (auto _ : state) {
    functionSeconds += Timed([&] { function.expression.evaluateBatch("x", values, results); });
    firstSeconds += Timed([&] { first.batch(values, results); });
    secondSeconds += Timed([&] { second.batch(values, results); });
  }
  const double evaluations = static_cast<double>(state.iterations() * values.size());
  state.counters[kPeerCounter] = functionSeconds / evaluations;
  state.counters[kOursCounter] = firstSeconds / evaluations;
  state.counters[kSecondDerivativeCounter] = secondSeconds / evaluations;
}

}  // namespace

std::string DerivativeName(std::size_t expression) { return "derivative/" + std::to_string(expression); }

void RegisterDerivativeBenchmarks() {
  for (std::size_t i = 0; i < kEvaluationSet.size(); ++i) {
    CheckBatchIsSingle(kEvaluationSet[i].ours, "f'(x)");
    CheckBatchIsSingle(kEvaluationSet[i].ours, "f''(x)");
    benchmark::RegisterBenchmark(DerivativeName(i).c_str(), EvaluateDerivatives, kEvaluationSet[i].ours);
  }
}

}  // namespace corvane::bench
