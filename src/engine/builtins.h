#pragma once
#include "engine/eval_context.h"

namespace corvane {

// Adds the eighteen built-in functions (abs ... pi) in table order.
void registerBuiltins(EvalContext& context);

}  // namespace corvane
