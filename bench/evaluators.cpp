/*
 * Supplies the inputs, the clock and the evaluator setup that the evaluation benchmarks share. Any
 * setup failure ends the program through Abort, so no benchmark runs on a text that either side
 * refuses.
 */
#include "evaluators.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <time.h>

namespace corvane::bench {
namespace {

std::array<double, kSampleCount> MakeSampleValues() {
  std::array<double, kSampleCount> values{};
  // Index 0 gives -10, index 512 gives 0 and index 1023 about 9.98; the right end, 10, is left
  // out.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = -10.0 + 20.0 * i / values.size();
  return values;
}

double Mod(double a, double b) { return std::fmod(a, b); }
double Floor(double v) { return std::floor(v); }

}  // namespace

const std::array<double, kSampleCount>& SampleValues() {
  static const std::array<double, kSampleCount> values = MakeSampleValues();
  return values;
}

void Abort(const std::string& why) {
  std::fprintf(stderr, "benchmark setup failed: %s\n", why.c_str());
  std::exit(1);
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

OurEvaluator::OurEvaluator(const char* text) {
  registerBuiltins(context);
  if (!expression.compile(text)) Abort(std::string("does not compile: ") + text);
}

void SetUpPeer(mu::Parser& parser, const char* text, double* x) {
  try {
    parser.DefineVar("x", x);
    parser.DefineFun("mod", Mod);
    parser.DefineFun("floor", Floor);
    parser.SetExpr(text);
    // Parsing is put off until the first evaluation, so this call brings syntax errors out here,
    // inside the try.
    parser.Eval();
  } catch (const mu::Parser::exception_type& error) {
    Abort(std::string("muparser refuses ") + text + ": " + error.GetMsg());
  }
}

}  // namespace corvane::bench
