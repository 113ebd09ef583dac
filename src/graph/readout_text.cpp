#include "graph/readout_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "graph/graph.h"

namespace corvane {
namespace {

constexpr int kMaxSignificant = 17;  // more digits than a double holds tell nothing more
constexpr double kFixedLimit = 1e15;  // beyond this fixed decimals would show digits of noise

std::string ToChars(double value, std::chars_format format, int precision) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, format, precision);
  return std::string(text, result.ptr);
}

// Drops trailing zeros of the fraction (and the point they leave), before any exponent.
std::string TrimZeros(std::string text) {
  const std::size_t exponent = text.find('e');
  std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
  std::string mantissa = text.substr(0, exponent);
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + tail;
}

// The smallest number of decimals d with 10^-d <= pixelSize.
int DecimalsFor(double pixelSize) {
  int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(pixelSize))));
  while (decimals > 0 && std::pow(10.0, -(decimals - 1)) <= pixelSize) --decimals;
  while (std::pow(10.0, -decimals) > pixelSize) ++decimals;
  return decimals;
}

int DecimalExponent(double magnitude) { return static_cast<int>(std::floor(std::log10(magnitude))); }

}  // namespace

std::string PixelPreciseText(double value, double pixelSize) {
  if (!std::isfinite(value)) return SignificantText(value);
  if (!(pixelSize > 0) || !std::isfinite(pixelSize)) return SignificantText(value);
  const double magnitude = std::fabs(value);
  const int decimals = DecimalsFor(pixelSize);
  if (magnitude < kFixedLimit && decimals <= kMaxSignificant) {
    const int integerDigits = magnitude >= 1 ? DecimalExponent(magnitude) + 1 : 0;
    const int kept = std::min(decimals, std::max(0, kMaxSignificant - integerDigits));
    return WithoutNegativeZero(TrimZeros(ToChars(value, std::chars_format::fixed, kept)));
  }
  if (value == 0) return "0";
  const int significant = DecimalExponent(std::max(magnitude, pixelSize)) - DecimalExponent(pixelSize) + 1;
  const int digits = std::clamp(significant, 1, kMaxSignificant);
  return TrimZeros(ToChars(value, std::chars_format::scientific, digits - 1));
}

std::string PointerReadout(const Graph& graph, int column, int row) {
  return "x = " + PixelPreciseText(graph.ColumnToX(column), graph.ColumnWidth()) +
         "   y = " + PixelPreciseText(graph.RowToY(row), graph.RowHeight());
}

std::string SignificantText(double value, int digits) {
  if (!std::isfinite(value)) return "undefined";
  return WithoutNegativeZero(ToChars(value, std::chars_format::general, digits));
}

std::string DecimalWithin(double value, double low, double high) {
  if (!std::isfinite(value) || !(low <= value && value <= high)) return SignificantText(value);
  if (low <= 0 && 0 <= high) return "0";
  const int exponent = DecimalExponent(std::fabs(value));
  // From the coarsest step on, the multiples of 10^step on either side of value (a few more, as
  // the division only guides), each read exactly from its text.
  for (int step = exponent + 1; step >= exponent - (kShownDigits - 1); --step) {
    const double near = std::floor(value / std::pow(10.0, step));
    // Near the smallest doubles 10^step rounds to 0, or too coarsely to count multiples of.
    if (!(std::fabs(near) < 0x1p52)) continue;
    double best = NAN;
    for (int offset = -1; offset <= 2; ++offset) {
      const double k = near + offset;
      const std::string text = std::to_string(static_cast<long long>(k)) + "e" + std::to_string(step);
      double decimal = 0;
      std::from_chars(text.data(), text.data() + text.size(), decimal);
      const bool inside = decimal >= low && decimal <= high;
      if (inside && (std::isnan(best) || std::fabs(decimal - value) < std::fabs(best - value))) best = decimal;
    }
    if (!std::isnan(best)) return SignificantText(best);
  }
  return SignificantText(value);
}

std::string WithoutNegativeZero(std::string text) {
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
    text.erase(0, 1);
  return text;
}

std::string ShortestText(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace corvane
