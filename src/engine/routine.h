#pragma once
// What a function of the expression language computes: a plain arithmetic routine of its
// arguments, taken from the value stack the deepest first. A routine has no state, so it gives
// the same value for the same arguments however and whenever it is called.
#include <optional>

namespace corvane {

struct Routine {
  using Nullary = double (*)();
  using Unary = double (*)(double);
  using Binary = double (*)(double, double);
  using Ternary = double (*)(double, double, double);

  Routine() = default;
  Routine(Nullary routine) : arity(0), nullary(routine) {}
  Routine(Unary routine) : arity(1), unary(routine) {}
  Routine(Binary routine) : arity(2), binary(routine) {}
  // A call that writes one argument fewer than the routine takes gets lastDefault as its last.
  Routine(Ternary routine, double lastDefault) : arity(3), ternary(routine), lastDefault(lastDefault) {}

  bool present() const { return nullary || unary || binary || ternary; }

  int arity = 0;  // the values it takes; the one of its forms that is set
  Nullary nullary = nullptr;
  Unary unary = nullptr;
  Binary binary = nullptr;
  Ternary ternary = nullptr;
  std::optional<double> lastDefault;
};

}  // namespace corvane
