#pragma once
// Each mode's eight equation texts, kept while another mode is shown, so that switching modes
// loses nothing typed.
#include <array>
#include <string>

#include "graph/graph_options.h"

namespace corvane {

using EquationTexts = std::array<std::string, kEquationSlots>;

class ModeEquations {
 public:
  // Keeps the texts shown in the mode left and gives back the ones kept for the mode entered
  // (empty the first time); the same texts when the mode stays.
  EquationTexts Switch(GraphMode from, const EquationTexts& shown, GraphMode to);
  // What a mode that is not shown keeps.
  const EquationTexts& of(GraphMode mode) const { return texts_[Index(mode)]; }
  void keep(GraphMode mode, const EquationTexts& texts) { texts_[Index(mode)] = texts; }

 private:
  static std::size_t Index(GraphMode mode) { return static_cast<std::size_t>(GraphModeNumber(mode)); }
  std::array<EquationTexts, 3> texts_;
};

}  // namespace corvane
