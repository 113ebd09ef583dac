#pragma once
// The functions and constants of the expression language.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/eval_context.h"

namespace corvane {

// How the trigonometric functions take their angles and their inverses give them.
enum class AngleUnit : std::int32_t { Radians = 0, Degrees = 1 };

// A unit number from outside the program: anything but 1 is radians.
constexpr AngleUnit AngleUnitFromNumber(std::int32_t number) {
  return number == 1 ? AngleUnit::Degrees : AngleUnit::Radians;
}

// One function of the language. Each row is the place for all that is known of the function.
struct Builtin {
  std::string_view name;
  Routine routine;  // its arity is the number of values the function takes
  Routine degrees;  // for a function of angles only: the routine in degrees
};

// The functions in the order in which they are added to a context: the first eighteen are the
// language's original ones.
std::span<const Builtin> Builtins();
// The row of a function by its own name (not an alias); none for another name.
const Builtin* FindBuiltin(std::string_view name);

// Other spellings of a function: the alias calls the routine of the builtin it names.
struct BuiltinAlias {
  std::string_view alias;
  std::string_view name;
};
std::span<const BuiltinAlias> BuiltinAliases();

// The variables every context starts with.
struct BuiltinConstant {
  std::string_view name;
  double value;
};
std::span<const BuiltinConstant> BuiltinConstants();

// The routine a context in this unit calls for the function.
const Routine& RoutineIn(const Builtin& builtin, AngleUnit unit);

// Adds the functions, the aliases and the constants; a name already there keeps what it has,
// so a second call changes nothing.
void registerBuiltins(EvalContext& context, AngleUnit unit = AngleUnit::Radians);

}  // namespace corvane
