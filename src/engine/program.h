#pragma once
// The road from an expression's postfix tokens to the steps it runs: translate each token into
// its step, verify the stack effects once, then fuse pairs of steps.
#include <optional>
#include <span>
#include <vector>

#include "engine/eval_context.h"
#include "engine/step.h"
#include "engine/token.h"

namespace corvane {

enum class Translation {
  Complete,
  MissingName,  // a variable or function does not exist (yet: a later evaluation may find it)
  Refused,      // a token that can never be applied
};

// One step per token, none for a parenthesis or comma; names are looked up in context.
Translation TranslateSteps(std::span<const Token> postfix, EvalContext& context, std::vector<Step>& steps);

// The most values the steps hold on the stack at once; none when a step would find too few or no
// value is left at the end.
std::optional<int> VerifyStackEffects(std::span<const Step> steps);

// Joins neighbouring steps into one that computes exactly what they compute, in the same order
// and with the same roundings. The steps must have been verified.
void FuseSteps(std::vector<Step>& steps);

}  // namespace corvane
