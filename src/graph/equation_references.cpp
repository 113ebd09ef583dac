/*
 * Turns the rectangular equation texts into references that other expressions can call, installs
 * them in an evaluation context, and follows the calls between them to find which variables a
 * curve depends on. The slot index ties these together: slot 0 is called y1.
 */
#include "graph/equation_references.h"

#include <vector>

#include "graph/plot_check.h"

namespace corvane {

// Appended rather than "y" + ...: GCC 12 warns falsely of an overlapping copy for that at -O3.
std::string ReferenceName(int slot) {
  std::string name = "y";
  return name += std::to_string(slot + 1);
}

EquationReferences::EquationReferences(GraphMode mode, const std::array<std::string, kEquationSlots>& texts) {
  if (mode != GraphMode::Rectangular) return;
  for (int slot = 0; slot < kEquationSlots; ++slot) references_[slot] = MakeReference(texts[slot], ModeVariable(mode));
}

void EquationReferences::defineIn(EvalContext& context) const {
  context.clearReferences();
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    if (references_[slot]) context.defineReference(ReferenceName(slot), *references_[slot]);
  }
}

// A depth-first walk over the equations reached from the slot; seen ends it even when y1 calls y2
// and y2 calls y1.
bool EquationReferences::reads(int slot, std::string_view variable) const {
  std::array<bool, kEquationSlots> seen{};
  std::vector<int> pending{slot};
  while (!pending.empty()) {
    const int next = pending.back();
    pending.pop_back();
    if (next < 0 || next >= kEquationSlots || seen[next] || !references_[next]) continue;
    seen[next] = true;
    for (const Token& token : references_[next]->body) {
      if (token.kind == TokenKind::Name && token.text == variable) return true;
      if (token.kind != TokenKind::Function) continue;
      // Primes are split off first, so a call of y2'' counts as a dependence on y2.
      for (int called = 0; called < kEquationSlots; ++called)
        if (SplitPrimes(token.text).name == ReferenceName(called)) pending.push_back(called);
    }
  }
  return false;
}

}  // namespace corvane
