#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace corvane {
namespace {

// Far beyond any exponent a double can reach, small enough that sums cannot overflow an int.
constexpr int kExponentCap = 100000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The C library's white space in the "C" locale.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::size_t skipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

// Decimal exponent of the leading significant digit of a mantissa such as "0.0012" (-3) or
// "120." (2); only called for mantissas with a nonzero digit.
int leadingDigitExponent(std::string_view mantissa) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first < point) return static_cast<int>(std::min<std::size_t>(point - first - 1, kExponentCap));
  return -static_cast<int>(std::min<std::size_t>(first - point, kExponentCap));
}

}  // namespace

double ParseDecimal(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;

  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }

  const std::size_t mantissaStart = at;
  at = skipDigits(text, at);
  std::size_t digitCount = at - mantissaStart;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionStart = at + 1;
    at = skipDigits(text, fractionStart);
    digitCount += at - fractionStart;
  }
  if (digitCount == 0) return 0;
  const std::string_view mantissa = text.substr(mantissaStart, at - mantissaStart);

  // The exponent counts only when at least one digit follows its letter and optional sign.
  int exponent = 0;
  if (at < text.size() && std::string_view("eEdD").find(text[at]) != std::string_view::npos) {
    std::size_t digits = at + 1;
    const bool exponentNegative = digits < text.size() && text[digits] == '-';
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    for (std::size_t i = digits; i < text.size() && isDigit(text[i]); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
    }
    if (exponentNegative) exponent = -exponent;
  }

  // from_chars wants no sign and only "e", so the prefix is rewritten in that form.
  std::string normalized(mantissa);
  normalized += 'e';
  normalized += std::to_string(exponent);

  double magnitude = 0;
  const auto [end, error] =
      std::from_chars(normalized.data(), normalized.data() + normalized.size(), magnitude);
  if (error == std::errc::result_out_of_range) {
    // Like atof: overflow gives infinity, underflow gives zero.
    const bool overflow = leadingDigitExponent(mantissa) + exponent > 0;
    magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -magnitude : magnitude;
}

std::string FormatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 6;  // printf's rule for a negative precision
  // Room for a sign, every integer digit of the largest double, the point and the decimals.
  std::string text(3 + std::numeric_limits<double>::max_exponent10 + decimals, '\0');
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::fixed, decimals);
  text.resize(error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
  return text;
}

std::string FormatSignificant(double value, int digits) {
  char text[64];  // a sign, 17 digits, a point and an exponent at the most
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace corvane
