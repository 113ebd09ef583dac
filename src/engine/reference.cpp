/*
 * Compiles an equation's text into the postfix its calls run, and splits called names from their
 * primes.
 */
#include "engine/reference.h"

#include "engine/expression.h"

namespace corvane {

std::optional<Reference> MakeReference(std::string text, std::string_view parameter) {
  EvalContext unused;  // compiling looks nothing up
  Expression expression(unused);
  if (!expression.compile(std::move(text))) return std::nullopt;
  std::vector<Token> body = expression.postfix();
  // For y = x^2 the postfix y x 2 ^ = becomes x 2 ^.
  if (expression.isAssignment()) body = std::vector<Token>(body.begin() + 1, body.end() - 1);
  if (body.empty()) return std::nullopt;
  return Reference{std::move(body), std::string(parameter)};
}

PrimedName SplitPrimes(std::string_view text) {
  const std::size_t end = text.find_last_not_of('\'');
  // Only trailing primes count: a'b' gives a'b and 1, and primes alone leave an empty name.
  const std::size_t length = end == std::string_view::npos ? 0 : end + 1;
  return {text.substr(0, length), static_cast<int>(text.size() - length)};
}

}  // namespace corvane
