#pragma once
// An equation that other texts call by name: y1(2) is the first equation at x = 2, and y1'(x) and
// y1''(x) are its exact derivatives. A reference keeps the postfix of the equation's value; a
// call runs it with the argument in place of its parameter.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/token.h"

namespace corvane {

struct Reference {
  std::vector<Token> body;  // the postfix of the value (of an assignment, its right side)
  std::string parameter;    // the name the argument stands for, as "x"

  bool operator==(const Reference&) const = default;
};

// The reference to an equation's text; none for a text that does not compile or holds nothing.
std::optional<Reference> MakeReference(std::string text, std::string_view parameter);

// A called name and its primes: "y1''" is y1 differentiated twice.
struct PrimedName {
  std::string_view name;
  int primes = 0;
};
PrimedName SplitPrimes(std::string_view text);

// How deep calls of references may nest, one inside another's equation; a cycle ends there.
inline constexpr int kMaxReferenceDepth = 8;
// The most steps a text may run once its references are written out.
inline constexpr std::size_t kMaxExpandedSteps = 1 << 16;

}  // namespace corvane
