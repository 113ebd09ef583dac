#include "text/field_rules.h"

#include <charconv>
#include <limits>

#include "engine/number_text.h"

namespace corvane {
namespace {

// "%e": enough room for a sign, one digit, the point, six decimals and "e+308".
std::string ExponentText(double value) {
  std::string text(16, '\0');
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::scientific, 6);
  text.resize(error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
  return text;
}

}  // namespace

std::string FieldNumberText(double value) {
  std::string text = FormatFixed(value, 6);
  if (text.size() > static_cast<std::size_t>(kNumberTextLimit)) text = ExponentText(value);
  return text;
}

double FieldTextNumber(std::string_view text) { return ParseDecimal(text.substr(0, kNumberTextLimit)); }

bool IsBlankText(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool space = byte == ' ' || (byte >= '\t' && byte <= '\r');
    if (!space) return false;
  }
  return true;
}

}  // namespace corvane
