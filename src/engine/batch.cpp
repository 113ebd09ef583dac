// Expression::evaluateBatch: one run of the steps per block of values instead of one per value.
#include <algorithm>

#include "engine/block_lanes.h"
#include "engine/expression.h"
#include "engine/run.h"

namespace corvane {

bool Expression::evaluateBatch(std::string_view variable, std::span<const double> values,
                               std::span<double> results) {
  const std::size_t count = values.size();
  if (count == 0) return true;
  // The first evaluation would find the variable set, created if it was missing.
  context_->setVariable(variable, values[0]);
  if (!ready()) {
    std::fill_n(results.begin(), count, 0.0);
    result_ = 0;
    context_->setVariable(variable, values[count - 1]);
    return false;
  }
  const Symbol* const batch = context_->findVariable(variable);
  const Symbol* const target = assignment_ ? context_->findVariable(postfix_.front().text) : nullptr;
  if (target && target != batch && readsVariable(target)) {
    // Each evaluation reads what the one before it assigned: they run one after the other.
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i) {
      context_->setVariable(variable, values[i]);
      ok = evaluate();
      results[i] = result_;
    }
    return ok;
  }
  runBlocks(batch, values, results);
  result_ = results[count - 1];
  context_->setVariable(variable, values[count - 1]);
  return !assignment_ || assign(result_);
}

bool Expression::readsVariable(const Symbol* variable) const {
  return std::any_of(steps_.begin(), steps_.end(), [&](const Step& step) { return step.variable == &variable->value; });
}

void Expression::runBlocks(const Symbol* batch, std::span<const double> values, std::span<double> results) {
  blocks_.resize(static_cast<std::size_t>(depth_) * kBlockLanes);  // allocates only when deeper than before
  const double* const lanes = batch ? &batch->value : nullptr;
  for (std::size_t first = 0; first < values.size(); first += kBlockLanes) {
    const std::size_t count = std::min(kBlockLanes, values.size() - first);
    const BlockLanes block = Run(steps_.data(), BlockLanes(blocks_.data(), lanes, values.data() + first, count));
    std::copy_n(block.top(), count, results.data() + first);
  }
}

}  // namespace corvane
