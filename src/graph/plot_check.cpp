#include "graph/plot_check.h"

#include "app/field_rules.h"
#include "engine/builtins.h"
#include "engine/expression.h"

namespace corvane {

const char* ModeVariable(std::int32_t mode) {
  switch (mode) {
    case Rectangular: return "x";
    case Parametric:
    case Polar: return "t";
    default: return nullptr;
  }
}

bool TestEquation(std::int32_t mode, const std::string& text, double value, double& result) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  if (const char* variable = ModeVariable(mode)) context.setVariable(variable, value);
  if (!expression.compile(text) || !expression.evaluate()) return false;
  result = expression.result();
  return true;
}

std::optional<UserMessage> CheckEquations(std::int32_t mode,
                                          std::array<std::string, kEquationSlots>& texts) {
  for (std::string& text : texts) {
    if (IsBlankText(text)) text.clear();
  }
  for (const std::string& text : texts) {
    double ignored = 0;
    if (!text.empty() && !TestEquation(mode, text, 0, ignored)) {
      return UserMessage{kUnableToEvaluate + text, kExpressionErrorCaption};
    }
  }
  if (mode == Parametric) {
    for (int pair = 0; pair < kEquationSlots; pair += 2) {
      if (texts[pair].empty() != texts[pair + 1].empty()) {
        return UserMessage{kPairsMessage, kErrorCaption};
      }
    }
  }
  return std::nullopt;
}

}  // namespace corvane
