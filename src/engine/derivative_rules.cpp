// The rules. A derivative is defined only where its function is: where a rule's formula would give
// a number outside the function's domain, a guard makes it NaN (log' at 0 and below, sqrt' at 0).
// Functions with jumps have the derivative 0 between them and NaN at them.
#include "engine/derivative_rules.h"

#include <cmath>
#include <limits>

#include "engine/builtins.h"
#include "engine/degrees.h"
#include "engine/polygamma.h"
#include "engine/program.h"
#include "engine/token.h"

namespace corvane {
namespace {

using Node = StepTree::Node;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRadiansPerDegree = 0.017453292519943295;  // pi/180, the double nearest it

// The routines that derivatives call besides the language's own functions.
double Guard(double u) { return u > 0 ? 1 : kNaN; }  // 1 inside the domain u > 0
double GuardSlope(double u) { return u > 0 ? 0 : kNaN; }
double JumpsAtWholeNumbers(double u) { return std::isnan(u) || u == std::floor(u) ? kNaN : 0; }
double JumpsAtNonzeroWholeNumbers(double u) { return std::isnan(u) || (u != 0 && u == std::trunc(u)) ? kNaN : 0; }
double JumpsAtHalves(double u) { return std::isnan(u) || u - std::floor(u) == 0.5 ? kNaN : 0; }
double JumpsAtZero(double u) { return std::isnan(u) || u == 0 ? kNaN : 0; }
double JumpsWhereEqual(double a, double b) { return a == b ? kNaN : 0; }
// fmod(a, b) jumps where a / b passes a whole number other than 0.
double ModJumps(double a, double b) {
  const double quotient = a / b;
  return std::isnan(quotient) || (quotient != 0 && quotient == std::trunc(quotient)) ? kNaN : 0;
}

// What a rule builds its formula with: the tree, and the unit of the routine it differentiates.
class Formula {
 public:
  Formula(StepTree& tree, AngleUnit unit) : tree_(tree), unit_(unit) {}

  StepTree& tree() { return tree_; }
  AngleUnit unit() const { return unit_; }
  Node number(double value) { return tree_.number(value); }
  Node add(Node b, Node t) { return tree_.add(b, t); }
  Node subtract(Node b, Node t) { return tree_.subtract(b, t); }
  Node multiply(Node b, Node t) { return tree_.multiply(b, t); }
  Node divide(Node b, Node t) { return tree_.divide(b, t); }
  Node square(Node t) { return tree_.power(t, number(2)); }
  Node negate(Node t) { return tree_.negate(t); }
  // The language's function of that name, in the unit of the routine differentiated.
  Node call(std::string_view name, Node u) { return tree_.apply(routine(name).unary, u); }
  Node call(std::string_view name, Node a, Node b) { return tree_.apply(routine(name).binary, a, b); }
  Node call(std::string_view name, Node c, Node a, Node b) { return tree_.apply(routine(name).ternary, c, a, b); }
  Node compare(OpCode op, Node a, Node b) { return tree_.apply(ComparisonRoutine(op), a, b); }
  Node helper(Routine::Unary routine, Node u) { return tree_.apply(routine, u); }
  Node helper(Routine::Binary routine, Node a, Node b) { return tree_.apply(routine, a, b); }

 private:
  const Routine& routine(std::string_view name) const { return RoutineIn(*FindBuiltin(name), unit_); }
  StepTree& tree_;
  AngleUnit unit_;
};

// A unary rule gives f'(u), which the chain rule multiplies by u'.
using UnaryRule = Node (*)(Formula& f, Node u);
// A rule of two or three arguments gives the whole derivative.
using PairRule = Node (*)(Formula& f, Operand a, Operand b);
using TripleRule = Node (*)(Formula& f, Operand c, Operand a, Operand b);

// In degrees a function of an angle has the factor pi/180 in its derivative, and an inverse
// function, which gives degrees, the factor 180/pi.
enum class Angles { None, Taken, Given };

struct Rule {
  std::string_view name;
  UnaryRule unary = nullptr;
  PairRule pair = nullptr;
  TripleRule triple = nullptr;
  Angles angles = Angles::None;
};

// One over the square root of v; the inverse functions' derivatives.
Node OverRoot(Formula& f, double numerator, Node v) { return f.divide(f.number(numerator), f.call("sqrt", v)); }

// Where a < b the derivative of the smaller is a', where b < a it is b', at a tie it is defined
// only when both slopes agree.
Node SlopeOfSmaller(Formula& f, Operand a, Operand b) {
  const Node tie = f.multiply(f.compare(OpCode::Equal, a.value, b.value), f.compare(OpCode::Equal, a.slope, b.slope));
  const Node atTie = f.call("if", tie, a.slope, f.number(kNaN));
  return f.call("if", f.compare(OpCode::Less, a.value, b.value), a.slope,
                f.call("if", f.compare(OpCode::Less, b.value, a.value), b.slope, atTie));
}

const Rule kRules[] = {
    {"abs", [](Formula& f, Node u) { return f.call("sign", u); }},
    {"floor", [](Formula& f, Node u) { return f.helper(JumpsAtWholeNumbers, u); }},
    {"ceil", [](Formula& f, Node u) { return f.helper(JumpsAtWholeNumbers, u); }},
    {"mod", nullptr,
     [](Formula& f, Operand a, Operand b) {
       // fmod(a, b) is a - trunc(a/b)*b, the quotient taken towards zero.
       const Node jumps = f.helper(ModJumps, a.value, b.value);
       if (f.tree().isNumber(b.slope, 0)) return f.add(jumps, a.slope);
       const Node quotient = f.call("trunc", f.divide(a.value, b.value));
       return f.add(jumps, f.subtract(a.slope, f.multiply(quotient, b.slope)));
     }},
    {"sqrt", [](Formula& f, Node u) { return f.divide(f.helper(Guard, u), f.multiply(f.number(2), f.call("sqrt", u))); }},
    {"log", [](Formula& f, Node u) { return f.divide(f.helper(Guard, u), u); }},
    {"exp", [](Formula& f, Node u) { return f.call("exp", u); }},
    {"sin", [](Formula& f, Node u) { return f.call("cos", u); }, nullptr, nullptr, Angles::Taken},
    {"cos", [](Formula& f, Node u) { return f.negate(f.call("sin", u)); }, nullptr, nullptr, Angles::Taken},
    {"tan", [](Formula& f, Node u) { return f.divide(f.number(1), f.square(f.call("cos", u))); }, nullptr, nullptr,
     Angles::Taken},
    {"arcsin", [](Formula& f, Node u) { return OverRoot(f, 1, f.subtract(f.number(1), f.square(u))); }, nullptr,
     nullptr, Angles::Given},
    {"arccos", [](Formula& f, Node u) { return OverRoot(f, -1, f.subtract(f.number(1), f.square(u))); }, nullptr,
     nullptr, Angles::Given},
    {"arctan", [](Formula& f, Node u) { return f.divide(f.number(1), f.add(f.number(1), f.square(u))); }, nullptr,
     nullptr, Angles::Given},
    {"arctan2", nullptr,
     [](Formula& f, Operand a, Operand b) {
       // The angle of the point (b, a).
       const Node turn = f.subtract(f.multiply(b.value, a.slope), f.multiply(a.value, b.slope));
       return f.divide(turn, f.add(f.square(a.value), f.square(b.value)));
     },
     nullptr, Angles::Given},
    {"sinh", [](Formula& f, Node u) { return f.call("cosh", u); }},
    {"cosh", [](Formula& f, Node u) { return f.call("sinh", u); }},
    {"tanh", [](Formula& f, Node u) { return f.subtract(f.number(1), f.square(f.call("tanh", u))); }},
    {"log10", [](Formula& f, Node u) { return f.divide(f.helper(Guard, u), f.multiply(u, f.call("log", f.number(10)))); }},
    {"log2", [](Formula& f, Node u) { return f.divide(f.helper(Guard, u), f.multiply(u, f.call("log", f.number(2)))); }},
    {"round", [](Formula& f, Node u) { return f.helper(JumpsAtHalves, u); }},
    {"trunc", [](Formula& f, Node u) { return f.helper(JumpsAtNonzeroWholeNumbers, u); }},
    {"sign", [](Formula& f, Node u) { return f.helper(JumpsAtZero, u); }},
    {"min", nullptr, [](Formula& f, Operand a, Operand b) { return SlopeOfSmaller(f, a, b); }},
    {"max", nullptr,
     [](Formula& f, Operand a, Operand b) {
       // The larger of a and b is minus the smaller of -a and -b.
       const Operand minusA{f.negate(a.value), f.negate(a.slope)}, minusB{f.negate(b.value), f.negate(b.slope)};
       return f.negate(SlopeOfSmaller(f, minusA, minusB));
     }},
    {"hypot", nullptr,
     [](Formula& f, Operand a, Operand b) {
       const Node along = f.add(f.multiply(a.value, a.slope), f.multiply(b.value, b.slope));
       return f.divide(along, f.call("hypot", a.value, b.value));
     }},
    {"cbrt", [](Formula& f, Node u) { return f.divide(f.number(1), f.multiply(f.number(3), f.square(f.call("cbrt", u)))); }},
    {"sec", [](Formula& f, Node u) { return f.multiply(f.call("sec", u), f.call("tan", u)); }, nullptr, nullptr,
     Angles::Taken},
    {"csc", [](Formula& f, Node u) { return f.negate(f.multiply(f.call("csc", u), f.call("cot", u))); }, nullptr,
     nullptr, Angles::Taken},
    {"cot", [](Formula& f, Node u) { return f.divide(f.number(-1), f.square(f.call("sin", u))); }, nullptr, nullptr,
     Angles::Taken},
    {"arcsinh", [](Formula& f, Node u) { return OverRoot(f, 1, f.add(f.square(u), f.number(1))); }},
    {"arccosh",
     [](Formula& f, Node u) {
       const Node root = f.call("sqrt", f.subtract(f.square(u), f.number(1)));
       return f.divide(f.helper(Guard, f.subtract(u, f.number(1))), root);
     }},
    {"arctanh",
     [](Formula& f, Node u) {
       const Node v = f.subtract(f.number(1), f.square(u));
       return f.divide(f.helper(Guard, v), v);
     }},
    {"gamma", [](Formula& f, Node u) { return f.multiply(f.call("gamma", u), f.helper(Digamma, u)); }},
    // n! is defined at whole numbers only, where it has no slope.
    {"fact", [](Formula& f, Node) { return f.number(kNaN); }},
    {"if", nullptr, nullptr,
     [](Formula& f, Operand c, Operand a, Operand b) { return f.call("if", c.value, a.slope, b.slope); }},
};

// The routines derivatives call: a guard's or a jump's derivative is 0 or NaN where it is, so
// it is its own derivative up to the value 0.
struct HiddenRule {
  Routine::Unary routine;
  UnaryRule rule;
};
const HiddenRule kHiddenRules[] = {
    {Guard, [](Formula& f, Node u) { return f.helper(GuardSlope, u); }},
    {GuardSlope, [](Formula& f, Node u) { return f.helper(GuardSlope, u); }},
    {JumpsAtWholeNumbers, [](Formula& f, Node u) { return f.helper(JumpsAtWholeNumbers, u); }},
    {JumpsAtNonzeroWholeNumbers, [](Formula& f, Node u) { return f.helper(JumpsAtNonzeroWholeNumbers, u); }},
    {JumpsAtHalves, [](Formula& f, Node u) { return f.helper(JumpsAtHalves, u); }},
    {JumpsAtZero, [](Formula& f, Node u) { return f.helper(JumpsAtZero, u); }},
    {Digamma, [](Formula& f, Node u) { return f.helper(Trigamma, u); }},
};

// Jumps of two operands: comparisons and fmod's quotient.
bool IsJumpOfTwo(Routine::Binary routine) {
  if (routine == JumpsWhereEqual || routine == ModJumps) return true;
  for (OpCode op : {OpCode::Less, OpCode::LessEqual, OpCode::Greater, OpCode::GreaterEqual, OpCode::Equal,
                    OpCode::NotEqual}) {
    if (routine == ComparisonRoutine(op)) return true;
  }
  return false;
}

bool SameForm(const Routine& routine, const Step& call) {
  switch (call.op) {
    case Op::Apply: return routine.unary && routine.unary == call.unary;
    case Op::ApplyPair: return routine.binary && routine.binary == call.binary;
    case Op::ApplyTriple: return routine.ternary && routine.ternary == call.ternary;
    default: return false;
  }
}

// The language's function a call step calls, with the unit of its routine.
struct Origin {
  const Rule* rule;
  AngleUnit unit;
};
std::optional<Origin> OriginOf(const Step& call) {
  for (const Rule& rule : kRules) {
    const Builtin& builtin = *FindBuiltin(rule.name);
    if (SameForm(builtin.routine, call)) return Origin{&rule, AngleUnit::Radians};
    if (builtin.degrees.present() && SameForm(builtin.degrees, call)) return Origin{&rule, AngleUnit::Degrees};
  }
  return std::nullopt;
}

Node InUnit(Formula& f, Angles angles, Node derivative) {
  if (f.unit() != AngleUnit::Degrees || angles == Angles::None) return derivative;
  return f.multiply(derivative, f.number(angles == Angles::Taken ? kRadiansPerDegree : kDegreesPerRadian));
}

}  // namespace

std::optional<StepTree::Node> DerivativeOfCall(StepTree& tree, const Step& call, std::span<const Operand> operands) {
  if (call.op == Op::ApplyPair && IsJumpOfTwo(call.binary)) {
    Formula f(tree, AngleUnit::Radians);
    return f.helper(call.binary == ModJumps ? ModJumps : JumpsWhereEqual, operands[0].value, operands[1].value);
  }
  if (call.op == Op::Apply) {
    for (const HiddenRule& hidden : kHiddenRules) {
      if (hidden.routine != call.unary) continue;
      Formula f(tree, AngleUnit::Radians);
      return tree.multiply(hidden.rule(f, operands[0].value), operands[0].slope);
    }
  }
  const std::optional<Origin> origin = OriginOf(call);
  if (!origin) return std::nullopt;
  Formula f(tree, origin->unit);
  const Rule& rule = *origin->rule;
  if (rule.unary) return f.multiply(InUnit(f, rule.angles, rule.unary(f, operands[0].value)), operands[0].slope);
  if (rule.pair) return InUnit(f, rule.angles, rule.pair(f, operands[0], operands[1]));
  return rule.triple(f, operands[0], operands[1], operands[2]);
}

bool HasDerivativeRule(std::string_view builtinName) {
  for (const Rule& rule : kRules) {
    if (rule.name == builtinName) return true;
  }
  return false;
}

}  // namespace corvane
