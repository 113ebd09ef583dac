#pragma once
// Exact decimal digits of an integral double, computed by plain long multiplication, so the
// formatter's output for huge values can be checked without trusting any C library.
#include <cmath>
#include <string>

namespace corvane::testing {

inline std::string ExactIntegerDigits(double value) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // value = mantissa * 2^(exponent - 53) with an integral 53-bit mantissa
  auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 53));
  std::string digits;  // least significant first
  do {
    digits += static_cast<char>('0' + mantissa % 10);
    mantissa /= 10;
  } while (mantissa != 0);
  for (int shift = exponent - 53; shift < 0; ++shift) {  // exact halving of an even integer
    int remainder = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
      const int current = remainder * 10 + (*it - '0');
      *it = static_cast<char>('0' + current / 2);
      remainder = current % 2;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  }
  for (int shift = 0; shift < exponent - 53; ++shift) {
    int carry = 0;
    for (char& digit : digits) {
      const int current = (digit - '0') * 2 + carry;
      digit = static_cast<char>('0' + current % 10);
      carry = current / 10;
    }
    if (carry) digits += static_cast<char>('0' + carry);
  }
  std::string text = value < 0 ? "-" : "";
  text.append(digits.rbegin(), digits.rend());
  return text;
}

}  // namespace corvane::testing
