// Expression::evaluate: the steps run once, on a value stack that lives on the call stack.
#include "engine/expression.h"
#include "engine/run.h"
#include "engine/scalar_lanes.h"

namespace corvane {

// A step adds at most one value and there are fewer steps than slots.
static_assert(kMaxTokens <= kValueStackSize);

bool Expression::evaluate() {
  if (!ready()) {
    result_ = 0;
    return false;
  }
  double stack[kValueStackSize];
  result_ = Run(steps_.data(), steps_.data() + steps_.size(), ScalarLanes(stack)).top();  // anything below it is dropped
  // A refused assignment (to a function's name) still leaves the value in result_.
  return !assignment_ || assign(result_);
}

}  // namespace corvane
