/*
 * Turns texts and doubles into typed bytes and back, and builds a view from the values read. The
 * decoders answer none for a wrong type, a wrong length or a number that is not finite, and
 * RestoreKeptView fills such gaps from the defaults of a fresh KeptView.
 */
#include "settings/kept_view.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace corvane {
namespace {

struct Range {
  double low, high;
};

// Both ends as read, or the whole range at its defaults when SetRange would refuse it.
Range RestoredRange(std::optional<double> low, std::optional<double> high, Range defaults) {
  // A missing end takes its default before the comparison: low 3 alone gives 3 to 10, but low 20
  // alone gives 20 to 10, so both ends fall back.
  const Range read{low.value_or(defaults.low), high.value_or(defaults.high)};
  return read.high > read.low ? read : defaults;
}

}  // namespace

StoredData StoredText(std::string_view text) {
  StoredData data{StoredType::Text, {text.begin(), text.end()}};
  data.bytes.push_back(0);
  return data;
}

StoredData StoredDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  StoredData data{StoredType::Binary, {}};
  for (int byte = 0; byte < 8; ++byte) data.bytes.push_back(std::uint8_t(bits >> (8 * byte)));
  return data;
}

std::optional<std::string> StoredTextUpTo(const StoredData& data, std::size_t maxLength) {
  if (data.type != StoredType::Text) return std::nullopt;
  const auto end = std::find(data.bytes.begin(), data.bytes.end(), 0);
  // The length counts the characters before the first zero, so a text of exactly maxLength passes,
  // and bytes after the terminator do not matter.
  if (std::size_t(end - data.bytes.begin()) > maxLength) return std::nullopt;
  return std::string(data.bytes.begin(), end);
}

std::optional<std::string> StoredEquationText(const StoredData& data) { return StoredTextUpTo(data, kLineTextLimit); }

std::optional<double> StoredFiniteDouble(const StoredData& data) {
  if (data.type != StoredType::Binary || data.bytes.size() != kStoredDoubleBytes) return std::nullopt;
  std::uint64_t bits = 0;
  // The byte is widened before the shift, which goes up to 56 bits and would be undefined on an
  // int.
  for (int byte = 0; byte < 8; ++byte) bits |= std::uint64_t{data.bytes[byte]} << (8 * byte);
  const double value = std::bit_cast<double>(bits);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

KeptView RestoreKeptView(const KeptViewValues& values) {
  KeptView view;
  for (int slot = 0; slot < kEquationSlots; ++slot)
    view.equations[slot] = values.equations[slot].value_or("");
  // The view still holds its defaults here, so they must be read before the assignments below.
  const Range x = RestoredRange(values.xMin, values.xMax, {view.xMin, view.xMax});
  const Range y = RestoredRange(values.yMin, values.yMax, {view.yMin, view.yMax});
  view.xMin = x.low;
  view.xMax = x.high;
  view.yMin = y.low;
  view.yMax = y.high;
  view.tStart = values.tStart.value_or(view.tStart);  // SetStep takes any finite pair
  view.tStop = values.tStop.value_or(view.tStop);
  if (values.zoomFactor && *values.zoomFactor > 1) view.zoomFactor = *values.zoomFactor;
  return view;
}

}  // namespace corvane
