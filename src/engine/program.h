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

// Inside a reference's equation: its parameter stands for the argument of the call, and how many
// calls of references enclose it.
struct ReferenceScope {
  const std::string* parameter = nullptr;
  int depth = 0;
};
Translation AppendSteps(std::span<const Token> postfix, EvalContext& context, std::vector<Step>& steps,
                        const ReferenceScope& scope);

// The call of a reference, differentiated primes times: the argument's steps, which end steps,
// are replaced by the steps of the equation with the argument's steps wherever it reads its
// parameter. Refused where calls nest too deep (a cycle), grow too long or cannot be
// differentiated.
Translation AppendReferenceCall(const Reference& reference, int primes, EvalContext& context,
                                std::vector<Step>& steps, int depth);
// What the steps of a reference's equation read in place of its parameter.
const double* ArgumentMarker();

// The routine of a comparison operator ("<" to "!="): 1 where it holds, else 0.
Routine::Binary ComparisonRoutine(OpCode op);

// Whether an evaluation of the postfix stays within the value stack: no token may start while
// it holds kValueStackSize values. Judged on the tokens, so that fusing steps or writing out a
// call never lets a text run that would not run as typed.
bool FitsValueStack(std::span<const Token> postfix);

// The most values the steps hold on the stack at once; none when a step would find too few or no
// value is left at the end.
std::optional<int> VerifyStackEffects(std::span<const Step> steps);

// Joins neighbouring steps into one that computes exactly what they compute, in the same order
// and with the same roundings. The steps must have been verified.
void FuseSteps(std::vector<Step>& steps);

}  // namespace corvane
