/*
 * Converts between numbers and the text of edit fields. Reading cuts and trims the text, tries it
 * as a plain decimal and then as a constant expression, and rejects a result that is not finite.
 * Writing prefers fixed notation and falls back to an exponent when that grows too long.
 */
#include "text/field_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "engine/number_text.h"

namespace corvane {
namespace {

// "%e": enough room for a sign, one digit, the point, six decimals and "e+308".
std::string ExponentText(double value) {
  // The longest result, such as "-1.234568e+308", takes 14 characters. to_chars writes no
  // terminator, so the string is cut to the written length afterwards.
  std::string text(16, '\0');
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::scientific, 6);
  text.resize(error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
  return text;
}

bool IsSpace(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<double> DecimalNumber(std::string_view text, char decimalSeparator) {
  // The point is accepted under any locale; a comma needs decimalSeparator to be one.
  for (const char point : {'.', decimalSeparator}) {
    if (point != '.' && point != ',') continue;
    if (!IsDecimalNumber(text, point)) continue;
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), point, '.');
    return ParseDecimal(plain);
  }
  return std::nullopt;
}

// Names that the built-ins do not define fail to evaluate; an assignment would define one.
std::optional<double> ConstantExpression(std::string_view text) {
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  if (!expression.compile(std::string(text))) return std::nullopt;
  // The compiled tokens are searched before evaluation, so an assignment is refused without being
  // run.
  for (const Token& token : expression.tokens())
    if (token.kind == TokenKind::Operator && token.op == OpCode::Assign) return std::nullopt;
  if (!expression.evaluate()) return std::nullopt;
  return expression.result();
}

}  // namespace

bool IsDecimalNumber(std::string_view text, char point) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point are counted together: "5." and ".5" pass, "." does not.
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == point) {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && std::string_view("eEdD").find(text[i]) != std::string_view::npos) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent mark needs digits after it, so "1e" and "1e+" fail.
    if (digits() == 0) return false;
  }
  return i == text.size();
}

std::optional<double> RangeFieldNumber(std::string_view text, char decimalSeparator) {
  // The cut comes before the trim, so leading spaces use up part of the limit.
  const std::string_view trimmed = Trimmed(text.substr(0, kNumberTextLimit));
  if (trimmed.empty()) return std::nullopt;
  std::optional<double> value = DecimalNumber(trimmed, decimalSeparator);
  if (!value) value = ConstantExpression(trimmed);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string FieldNumberText(double value) {
  std::string text = FormatFixed(value, 6);
  // 1e100 in fixed notation has 101 digits, a point and six decimals, 108 characters, so it is
  // written as "1.000000e+100".
  if (text.size() > static_cast<std::size_t>(kNumberTextLimit)) text = ExponentText(value);
  return text;
}

bool IsBlankText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); }

}  // namespace corvane
