// AppendReferenceCall: a call of another equation is written out in the caller's steps, so it
// runs, batches and fuses as if typed there; its derivatives are derived from those steps.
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
    const StackEffect effect = EffectOf(steps[i - 1]);
    wanted -= effect.change;
    if (wanted <= 0) return wanted == 0 ? std::optional<std::size_t>(i - 1) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

const double* ArgumentMarker() { return &kArgument; }

Translation AppendReferenceCall(const Reference& reference, int primes, EvalContext& context,
                                std::vector<Step>& steps, int depth) {
  if (depth >= kMaxReferenceDepth) return Translation::Refused;
  // An equation that cannot run as typed cannot run called either.
  if (!FitsValueStack(reference.body)) return Translation::Refused;
  const std::optional<std::size_t> start = StartOfLastValue(steps);
  if (!start) return Translation::Refused;  // y1()

  std::vector<Step> body;
  const Translation translated = AppendSteps(reference.body, context, body, {&reference.parameter, depth + 1});
  if (translated != Translation::Complete) return translated;
  // One tree of the argument and the equation: a value they take several times is computed once.
  StepTree tree;
  const std::optional<StepTree::Node> argument =
      tree.append(std::span<const Step>(steps).subspan(*start));
  std::optional<StepTree::Node> value = tree.append(body);
  if (!argument || !value) return Translation::Refused;
  for (int i = 0; i < primes && value; ++i) value = Differentiate(tree, *value, &kArgument);
  if (!value) return Translation::Refused;
  steps.resize(*start);
  tree.emit(tree.substitute(*value, &kArgument, *argument), steps);
  if (steps.size() > kMaxExpandedSteps) return Translation::Refused;
  return Translation::Complete;
}

}  // namespace corvane
