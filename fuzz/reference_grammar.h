#pragma once
// A second, independent reading of the language: a recursive-descent parser that evaluates a
// text straight from its grammar, with no postfix in between. It takes only well-formed texts
// (the lenient forms the compiler lets through, such as 2 3, sin(1,2) or a missing ")", are not
// in its grammar) and says so; for every text it takes, the engine must give what it gives.
//
//   line       = [name "="] comparison
//   comparison = sum {("<" | "<=" | ">" | ">=" | "==" | "!=") sum}     a chain: all must hold
//   sum        = product {("+" | "-") product}
//   product    = signed {("*" | "/") signed | power}                    power: a name or "(" first
//   signed     = ["+" | "-"] power
//   power      = primary {"^" ["+" | "-"] primary}                      left to right
//   primary    = number | name | name "(" [comparison {"," comparison}] ")" | "(" comparison ")"
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/eval_context.h"

namespace fuzz {

struct GrammarOutcome {
  bool wellFormed = false;  // the rest means nothing for a text outside the grammar
  bool ok = false;
  double result = 0;
};

class GrammarReference {
 public:
  GrammarReference(const std::string& text, corvane::EvalContext& context) : text_(text), context_(context) {}

  GrammarOutcome evaluate() {
    if (!tokenize()) return {};
    std::string target;
    if (tokens_.size() > 2 && tokens_[0].kind == Kind::Name && is(1, "=")) {
      target = tokens_[0].text;
      at_ = 2;
    }
    const std::optional<double> value = comparison();
    if (malformed_ || at_ != tokens_.size()) return {};
    if (!value) return {true, false, 0};  // a missing name or too few arguments
    if (!target.empty() && !context_.setVariable(target, *value)) return {true, false, *value};
    return {true, true, *value};
  }

 private:
  enum class Kind { Number, Name, Operator };
  struct Lexeme {
    Kind kind;
    std::string text;
    double value = 0;
  };

  static bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool tokenize() {
    std::size_t i = 0;
    const std::size_t n = text_.size();
    while (i < n) {
      const char c = text_[i];
      if (c == ' ' || c == '\t' || c == '\n') {
        ++i;
      } else if (letter(c)) {
        const std::size_t start = i;
        while (i < n && (letter(text_[i]) || digit(text_[i]) || text_[i] == '_')) ++i;
        tokens_.push_back({Kind::Name, text_.substr(start, i - start)});
      } else if (digit(c) || c == '.') {
        const std::size_t start = i;
        bool point = false, digits = false;
        for (; i < n && (digit(text_[i]) || text_[i] == '.'); ++i) {
          if (text_[i] == '.') {
            if (point) return false;
            point = true;
          } else {
            digits = true;
          }
        }
        if (!digits) return false;  // a lone "." is outside the grammar
        // An exponent only where digits follow the e, after at most one sign.
        if (i < n && (text_[i] == 'e' || text_[i] == 'E')) {
          const std::size_t sign = i + 1 < n && (text_[i + 1] == '+' || text_[i + 1] == '-') ? 1 : 0;
          if (i + 1 + sign < n && digit(text_[i + 1 + sign])) {
            i += 1 + sign;
            while (i < n && digit(text_[i])) ++i;
          }
        }
        if (i < n && (text_[i] == '.' || text_[i] == '_')) return false;
        const std::string number = text_.substr(start, i - start);
        tokens_.push_back({Kind::Number, number, std::strtod(number.c_str(), nullptr)});
      } else {
        static const char* const kOperators[] = {"<=", ">=", "==", "!=", "<", ">", "=", "+", "-",
                                                 "*",  "/",  "^",  "(",  ")", ","};
        bool found = false;
        for (const char* op : kOperators) {
          const std::string_view candidate(op);
          if (text_.compare(i, candidate.size(), candidate) == 0) {
            tokens_.push_back({Kind::Operator, std::string(candidate)});
            i += candidate.size();
            found = true;
            break;
          }
        }
        if (!found) return false;
      }
    }
    return tokens_.size() < 1000;  // well within what the engine holds
  }

  bool is(std::size_t index, const char* op) const {
    return index < tokens_.size() && tokens_[index].kind == Kind::Operator && tokens_[index].text == op;
  }
  bool accept(const char* op) {
    if (!is(at_, op)) return false;
    ++at_;
    return true;
  }
  std::optional<double> fail() {
    malformed_ = true;
    return std::nullopt;
  }

  // Each level yields nothing both for a malformed text (malformed_ set) and for one that is
  // well formed but fails; a failure still parses to the end, so the whole text is checked.
  const char* relationAt() const {
    static const char* const kRelations[] = {"<=", ">=", "==", "!=", "<", ">"};
    for (const char* relation : kRelations) {
      if (is(at_, relation)) return relation;
    }
    return nullptr;
  }

  std::optional<double> comparison() {
    std::optional<double> left = sum();
    if (!relationAt()) return left;
    bool failed = !left, holds = true;
    while (const char* relation = relationAt()) {
      ++at_;
      const std::optional<double> right = sum();
      if (!right) failed = true;
      if (!failed) holds = holds && Holds(relation, *left, *right);
      left = right;
    }
    if (failed) return std::nullopt;
    return holds ? 1.0 : 0.0;
  }

  static bool Holds(const std::string& relation, double a, double b) {
    if (relation == "<") return a < b;
    if (relation == "<=") return a <= b;
    if (relation == ">") return a > b;
    if (relation == ">=") return a >= b;
    if (relation == "==") return a == b;
    return a != b;
  }

  std::optional<double> sum() {
    std::optional<double> value = product();
    for (;;) {
      const bool add = accept("+");
      if (!add && !accept("-")) return value;
      const std::optional<double> right = product();
      value = value && right ? std::optional<double>(add ? *value + *right : *value - *right) : std::nullopt;
    }
  }

  bool startsImplicitFactor() const {
    return at_ < tokens_.size() && (tokens_[at_].kind == Kind::Name || is(at_, "("));
  }

  std::optional<double> product() {
    std::optional<double> value = signedPower();
    for (;;) {
      std::optional<double> right;
      bool divide = false;
      if (accept("*")) {
        right = signedPower();
      } else if (accept("/")) {
        divide = true;
        right = signedPower();
      } else if (startsImplicitFactor()) {
        right = power();
      } else {
        return value;
      }
      value = value && right ? std::optional<double>(divide ? *value / *right : *value * *right) : std::nullopt;
    }
  }

  std::optional<double> signedPower() {
    if (accept("-")) {
      const std::optional<double> value = power();
      return value ? std::optional<double>(-*value) : std::nullopt;
    }
    accept("+");
    return power();
  }

  static double Raise(double a, double b) { return b == 2 ? a * a : std::pow(a, b); }

  std::optional<double> power() {
    std::optional<double> value = primary();
    while (accept("^")) {
      const bool negative = accept("-");
      if (!negative) accept("+");
      std::optional<double> exponent = primary();
      if (exponent && negative) *exponent = -*exponent;
      value = value && exponent ? std::optional<double>(Raise(*value, *exponent)) : std::nullopt;
    }
    return value;
  }

  std::optional<double> primary() {
    if (at_ >= tokens_.size()) return fail();
    const Lexeme& token = tokens_[at_];
    if (token.kind == Kind::Number) {
      ++at_;
      return token.value;
    }
    if (accept("(")) {
      const std::optional<double> value = comparison();
      if (!accept(")")) return fail();
      return value;
    }
    if (token.kind != Kind::Name) return fail();
    ++at_;
    if (!accept("(")) {
      const corvane::Symbol* variable = context_.findVariable(token.text);
      return variable ? std::optional<double>(variable->value) : std::nullopt;
    }
    std::vector<std::optional<double>> arguments;
    if (!accept(")")) {
      do {
        arguments.push_back(comparison());
      } while (accept(","));
      if (!accept(")")) return fail();
    }
    return call(token.text, arguments);
  }

  std::optional<double> call(const std::string& name, const std::vector<std::optional<double>>& given) {
    const corvane::Symbol* function = context_.findFunction(name);
    if (!function) return std::nullopt;
    const corvane::Routine& routine = function->routine;
    std::vector<std::optional<double>> arguments = given;
    if (routine.lastDefault && static_cast<int>(arguments.size()) == routine.arity - 1) {
      arguments.push_back(*routine.lastDefault);
    }
    if (static_cast<int>(arguments.size()) != routine.arity) return fail();  // lenient forms are not here
    for (const std::optional<double>& argument : arguments) {
      if (!argument) return std::nullopt;
    }
    switch (routine.arity) {
      case 0: return routine.nullary ? std::optional<double>(routine.nullary()) : std::nullopt;
      case 1: return routine.unary ? std::optional<double>(routine.unary(*arguments[0])) : std::nullopt;
      case 2: return routine.binary ? std::optional<double>(routine.binary(*arguments[0], *arguments[1])) : std::nullopt;
      default:
        return routine.ternary ? std::optional<double>(routine.ternary(*arguments[0], *arguments[1], *arguments[2]))
                               : std::nullopt;
    }
  }

  const std::string& text_;
  corvane::EvalContext& context_;
  std::vector<Lexeme> tokens_;
  std::size_t at_ = 0;
  bool malformed_ = false;
};

}  // namespace fuzz
