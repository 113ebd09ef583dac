#pragma once
// The rectangular equations as last plotted, as the references y1 to y8 that any equation or
// console line may call: y1(2), y1'(x). The curve modes have none.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/eval_context.h"
#include "engine/reference.h"
#include "graph/graph_options.h"

namespace corvane {

class EquationReferences {
 public:
  EquationReferences() = default;
  // A blank slot, or a text that does not compile, is no reference.
  EquationReferences(GraphMode mode, const std::array<std::string, kEquationSlots>& texts);

  bool operator==(const EquationReferences&) const = default;

  // The context's references become these, and no others.
  void defineIn(EvalContext& context) const;
  // Whether the equation of the slot, or one it calls, reads the variable: a change of it moves
  // the curve.
  bool reads(int slot, std::string_view variable) const;

 private:
  std::array<std::optional<Reference>, kEquationSlots> references_;
};

// "y1" to "y8".
std::string ReferenceName(int slot);

}  // namespace corvane
