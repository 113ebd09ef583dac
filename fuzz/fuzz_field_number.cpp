// The range field rule against a slow reference written here for its number form: the decimal
// grammar scanned by hand, converted by strtod in the C locale after d/D became e. A text that is
// one whole number (after trimming) must read as that number; any other it may refuse or read as
// a constant expression, but never as something that is not finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/field_rules.h"

namespace {

bool IsCSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number that the whole text is, trimmed; NaN when it is not one.
double ReferenceFieldNumber(std::string_view text) {
  text = text.substr(0, corvane::kNumberTextLimit);
  while (!text.empty() && IsCSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  std::size_t at = 0;
  while (at < text.size() && IsCSpace(static_cast<unsigned char>(text[at]))) ++at;
  const std::size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return std::nan("");
  std::size_t end = at;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E' || text[at] == 'd' || text[at] == 'D')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
      end = exponent;
    }
  }
  if (end != text.size()) return std::nan("");
  std::string number(text.substr(start, end - start));
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  return std::strtod(number.c_str(), nullptr);
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> read = corvane::RangeFieldNumber(text, '.');
  const double expected = ReferenceFieldNumber(text);
  if (std::isfinite(expected)) {
    FUZZ_CHECK(read && SameBits(*read, expected), "\"%.*s\" reads as %.17g, the number is %.17g",
               static_cast<int>(size), reinterpret_cast<const char*>(data), read.value_or(-1), expected);
  }
  FUZZ_CHECK(!read || std::isfinite(*read), "a field reads as %.17g", *read);
  const double value = read.value_or(0);

  bool blank = true;
  for (char c : text) blank = blank && IsCSpace(static_cast<unsigned char>(c));
  FUZZ_CHECK(corvane::IsBlankText(text) == blank, "blank text rule differs");

  // What a field shows fits the field and reads back as the value (six decimals, or seven
  // significant digits in the exponent form).
  if (std::isfinite(value)) {
    const std::string shown = corvane::FieldNumberText(value);
    FUZZ_CHECK(!shown.empty() && shown.size() <= static_cast<std::size_t>(corvane::kNumberTextLimit),
               "%.17g is shown as %zu characters", value, shown.size());
    const double back = corvane::RangeFieldNumber(shown, ',').value_or(std::nan(""));
    FUZZ_CHECK(std::fabs(back - value) <= 5.000001e-7 * (1 + std::fabs(value)),
               "%.17g is shown as \"%s\", which reads back as %.17g", value, shown.c_str(), back);
  }
  return 0;
}
