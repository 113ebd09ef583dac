// AppendReferenceCall: a call of another equation is written out in the caller's steps, so it
// runs, batches and fuses as if typed there; its derivatives are derived from those steps.
#include <algorithm>
#include <optional>

#include "engine/derivative.h"
#include "engine/program.h"
#include "engine/step_tree.h"

namespace corvane {
namespace {

const double kArgument = 0;  // only its address is used

// Where the steps of the last value begin: the argument of the call that follows them. None
// when the steps hold no value.
std::optional<std::size_t> StartOfLastValue(std::span<const Step> steps) {
  int wanted = 1;
  for (std::size_t i = steps.size(); i > 0; --i) {
    const StackEffect effect = EffectOf(steps[i - 1].op);
    wanted -= effect.change;
    if (wanted <= 0) return wanted == 0 ? std::optional<std::size_t>(i - 1) : std::nullopt;
  }
  return std::nullopt;
}

bool ReadsArgument(const Step& step) { return step.op == Op::Read && step.variable == &kArgument; }

}  // namespace

const double* ArgumentMarker() { return &kArgument; }

Translation AppendReferenceCall(const Reference& reference, int primes, EvalContext& context,
                                std::vector<Step>& steps, int depth) {
  if (depth >= kMaxReferenceDepth) return Translation::Refused;
  const std::optional<std::size_t> start = StartOfLastValue(steps);
  if (!start) return Translation::Refused;  // y1()

  std::vector<Step> body;
  const Translation translated = AppendSteps(reference.body, context, body, {&reference.parameter, depth + 1});
  if (translated != Translation::Complete) return translated;
  std::optional<StepTree> tree = StepTree::Of(body);
  if (!tree) return Translation::Refused;
  StepTree::Node value = tree->root();
  for (int i = 0; i < primes; ++i) {
    const std::optional<StepTree::Node> slope = Differentiate(*tree, value, &kArgument);
    if (!slope) return Translation::Refused;
    value = *slope;
  }
  if (tree->emittedSize(value, kMaxExpandedSteps) > kMaxExpandedSteps) return Translation::Refused;
  body.clear();
  tree->emit(value, body);

  const std::vector<Step> argument(steps.begin() + static_cast<std::ptrdiff_t>(*start), steps.end());
  const std::size_t reads = static_cast<std::size_t>(std::count_if(body.begin(), body.end(), ReadsArgument));
  const std::size_t expanded = *start + body.size() - reads + reads * argument.size();
  if (expanded > kMaxExpandedSteps) return Translation::Refused;
  steps.resize(*start);
  for (const Step& step : body) {
    if (ReadsArgument(step)) {
      steps.insert(steps.end(), argument.begin(), argument.end());
    } else {
      steps.push_back(step);
    }
  }
  return Translation::Complete;
}

}  // namespace corvane
