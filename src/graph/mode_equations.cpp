/*
 * Swaps equation texts on a mode change; an unchanged mode stores nothing.
 */
#include "graph/mode_equations.h"

namespace corvane {

EquationTexts ModeEquations::Switch(GraphMode from, const EquationTexts& shown, GraphMode to) {
  if (from == to) return shown;
  keep(from, shown);
  return of(to);
}

}  // namespace corvane
