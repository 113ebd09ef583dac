#pragma once
// The contexts in which the previous engine's results were recorded, and the fixture's line
// format; shared by the recorder (built against the previous engine) and the test (against this
// one), so both evaluate every text in the same contexts. Uses only the engine's oldest interface.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/builtins.h"
#include "engine/eval_context.h"
#include "engine/expression.h"

namespace corvane::regression {

// The parameter values of contexts 1 to 4; context 0 has the built-ins only, as a fresh console.
constexpr double kParameterValues[] = {0, -2.5, 0.5, 7};
constexpr std::size_t kContextCount = 1 + std::size(kParameterValues);

inline void Prepare(EvalContext& context, std::size_t index) {
  registerBuiltins(context);
  if (index == 0) return;
  const double value = kParameterValues[index - 1];
  context.setVariable("x", value);
  context.setVariable("t", value);
  context.setVariable("a", 2);
  context.setVariable("y", -0.75);
}

// What one text gives in one context: nothing when it does not evaluate.
inline std::optional<double> Outcome(const std::string& text, std::size_t index) {
  EvalContext context;
  Prepare(context, index);
  Expression expression(context);
  if (!expression.compile(text) || !expression.evaluate()) return std::nullopt;
  return expression.result();
}

inline bool Compiles(const std::string& text) {
  EvalContext context;
  Prepare(context, 0);
  return Expression(context).compile(text);
}

// A fixture line: the text escaped, then a tab and one field per context, "-" for a failure or
// the value's 64 bits in hexadecimal.
inline std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && byte != '\\') {
      escaped += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      escaped += code;
    }
  }
  return escaped;
}

inline std::string Unescaped(std::string_view escaped) {
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '\\' && i + 3 < escaped.size() && escaped[i + 1] == 'x') {
      text += static_cast<char>(std::stoi(std::string(escaped.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      text += escaped[i];
    }
  }
  return text;
}

inline std::string Field(const std::optional<double>& outcome) {
  if (!outcome) return "-";
  std::uint64_t bits;
  std::memcpy(&bits, &*outcome, sizeof bits);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
  return hex;
}

inline std::optional<double> FromField(std::string_view field) {
  if (field == "-") return std::nullopt;
  const std::uint64_t bits = std::stoull(std::string(field), nullptr, 16);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace corvane::regression
