/*
 * Tries equation texts by compiling and evaluating each at 0, with references built from the whole
 * set so that one text can call another. CheckEquations stops at the first failure and reports its
 * slot, while PlottableEquations clears failing texts and tries the rest again. Both empty the
 * blank texts first and look at the parametric pairs last.
 */
#include "graph/plot_check.h"

#include "engine/expression.h"
#include "text/field_rules.h"

namespace corvane {

const char* ModeVariable(GraphMode mode) { return mode == GraphMode::Rectangular ? "x" : "t"; }

bool TestEquation(GraphMode mode, const std::string& text, double value, double& result,
                  const SharedVariables* shared, const EquationReferences* references) {
  EvalContext context;
  PreparePlotContext(context, mode, AngleUnit::Radians, shared, references);
  Expression expression(context);
  context.setVariable(ModeVariable(mode), value);
  // On failure result keeps the value the caller gave it.
  if (!expression.compile(text) || !expression.evaluate()) return false;
  result = expression.result();
  return true;
}

std::optional<UserMessage> CheckEquations(GraphMode mode, std::array<std::string, kEquationSlots>& texts,
                                          const SharedVariables* shared) {
  for (std::string& text : texts) {
    if (IsBlankText(text)) text.clear();
  }
  const EquationReferences references(mode, texts);
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    double ignored = 0;
    if (!texts[slot].empty() && !TestEquation(mode, texts[slot], 0, ignored, shared, &references)) {
      return UserMessage{kUnableToEvaluate + texts[slot], kExpressionErrorCaption, slot};
    }
  }
  if (mode == GraphMode::Parametric) {
    for (int pair = 0; pair < kEquationSlots; pair += 2) {
      // Exactly one half is empty here. With slot 2 empty and slot 3 filled the message names slot
      // 2; the other way round, slot 3.
      if (texts[pair].empty() != texts[pair + 1].empty()) {
        return UserMessage{kPairsMessage, kErrorCaption, texts[pair].empty() ? pair : pair + 1};
      }
    }
  }
  return std::nullopt;
}

std::array<std::string, kEquationSlots> PlottableEquations(
    GraphMode mode, std::array<std::string, kEquationSlots> texts, const SharedVariables* shared) {
  for (std::string& text : texts) {
    if (IsBlankText(text)) text.clear();
  }
  // A text left empty may leave another without the equation it calls: again until none goes.
  for (bool cleared = true; cleared;) {
    cleared = false;
    // Built anew in each pass from the texts still left. A pass that asks for another has emptied
    // at least one text, so the loop ends after at most kEquationSlots + 1 passes.
    const EquationReferences references(mode, texts);
    for (std::string& text : texts) {
      double ignored = 0;
      if (!text.empty() && !TestEquation(mode, text, 0, ignored, shared, &references)) {
        text.clear();
        cleared = true;
      }
    }
  }
  if (mode == GraphMode::Parametric) {
    for (int pair = 0; pair < kEquationSlots; pair += 2) {
      if (texts[pair].empty() || texts[pair + 1].empty()) {
        texts[pair].clear();
        texts[pair + 1].clear();
      }
    }
  }
  return texts;
}

}  // namespace corvane
