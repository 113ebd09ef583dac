#pragma once
// The view kept between runs: the eight equation texts, the x, y and t ranges and the zoom
// factor, each a stored value of its own beside the preferences. What start-up reads back is
// checked value by value; anything unusable falls back to its default without a word.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph.h"
#include "text/field_rules.h"

namespace corvane {

// How the registry types a value's data: a text (REG_SZ), bytes (REG_BINARY) or anything else.
enum class StoredType { Text, Binary, Other };

struct StoredData {
  StoredType type = StoredType::Other;
  std::vector<std::uint8_t> bytes;
  bool operator==(const StoredData&) const = default;
};

// The most data one of the view's values can have; anything longer is not read at all.
constexpr std::size_t kStoredEquationBytes = kLineTextLimit + 1;  // the text and its terminator
constexpr std::size_t kStoredDoubleBytes = 8;

// A text with its terminator.
StoredData StoredText(std::string_view text);
// The eight bytes of an IEEE 754 double, least significant first.
StoredData StoredDouble(double value);

// The text of Text data up to its terminator (or its end), when it has at most maxLength
// characters; none otherwise.
std::optional<std::string> StoredTextUpTo(const StoredData& data, std::size_t maxLength);
// Such a text no longer than an equation field is read.
std::optional<std::string> StoredEquationText(const StoredData& data);
// The number in exactly eight Binary bytes, when it is finite; none otherwise.
std::optional<double> StoredFiniteDouble(const StoredData& data);

struct KeptView {
  std::array<std::string, kEquationSlots> equations;
  double xMin = -10, xMax = 10, yMin = -10, yMax = 10;
  double tStart = -10, tStop = 10;
  double zoomFactor = kDefaultZoomFactor;
  bool operator==(const KeptView&) const = default;
};

// Each of the view's values as read; none where it was missing or unusable.
struct KeptViewValues {
  std::array<std::optional<std::string>, kEquationSlots> equations;
  std::optional<double> xMin, xMax, yMin, yMax, tStart, tStop, zoomFactor;
};

// The view to restore: each value read, a value not read at its default. An x or y range that
// SetRange would refuse falls back to -10..10 as a whole, and a zoom factor that would not make
// Zoom In zoom in (one not above 1) to the default.
KeptView RestoreKeptView(const KeptViewValues& values);

}  // namespace corvane
