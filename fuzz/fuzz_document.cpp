// The document reader on any bytes, and on mutations of valid files: it opens them or refuses
// them with a line and a problem, never crashes; what it opens holds only values the program can
// show, and saved, reads back to the same values bit for bit, and saves again to the same text.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "document/document_text.h"
#include "document/text_rules.h"
#include "fuzz_check.h"
#include "text/field_rules.h"

namespace {

using corvane::Document;
using corvane::DocumentError;
using corvane::DocumentReading;

// Comparing bit patterns tells -0.0 from 0.0, which == on doubles treats as equal.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Both arrays must list the same fields in the same order, since they are compared index by index;
// a number added to one has to be added to the other.
bool SameNumbers(const Document& a, const Document& b) {
  const double first[] = {a.x.low, a.x.high, a.y.low, a.y.high, a.t.low, a.t.high, a.zoomFactor};
  const double second[] = {b.x.low, b.x.high, b.y.low, b.y.high, b.t.low, b.t.high, b.zoomFactor};
  for (std::size_t i = 0; i < std::size(first); ++i)
    if (Bits(first[i]) != Bits(second[i])) return false;
  return true;
}

// Counts newlines plus one, so empty input has 1 line and "a\nb\n" has 3: the empty line after a
// final newline counts too.
std::size_t LineCount(std::string_view bytes) {
  std::size_t lines = 1;
  for (const char c : bytes) lines += c == '\n';
  return lines;
}

void CheckShowable(const Document& document) {
  // A NaN bound already fails the strict comparison; isfinite is what rules out an infinite one.
  FUZZ_CHECK(document.x.low < document.x.high && std::isfinite(document.x.low) && std::isfinite(document.x.high),
             "x range %.17g %.17g", document.x.low, document.x.high);
  FUZZ_CHECK(document.y.low < document.y.high && std::isfinite(document.y.low) && std::isfinite(document.y.high),
             "y range %.17g %.17g", document.y.low, document.y.high);
  // Unlike x and y, t has no order check: low may equal or exceed high.
  FUZZ_CHECK(std::isfinite(document.t.low) && std::isfinite(document.t.high), "t range %.17g %.17g", document.t.low,
             document.t.high);
  FUZZ_CHECK(document.zoomFactor > 1 && std::isfinite(document.zoomFactor), "zoom factor %.17g", document.zoomFactor);
  for (const std::string& equation : document.equations) {
    FUZZ_CHECK(corvane::IsUtf8(equation), "an equation that is not UTF-8");
    // The limit is in characters, not bytes, so the UTF-8 check comes first.
    FUZZ_CHECK(corvane::Utf8Length(equation) <= std::size_t(corvane::kLineTextLimit), "an equation of %zu characters",
               corvane::Utf8Length(equation));
  }
  for (const corvane::Pixel color : document.options.graphColors) FUZZ_CHECK(color <= 0xFFFFFF, "color %x", color);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DocumentReading reading = corvane::ReadDocument(bytes);
  if (const auto* error = std::get_if<DocumentError>(&reading)) {
    FUZZ_CHECK(!error->problem.empty(), "a refusal without a problem");
    FUZZ_CHECK(error->line >= 0 && std::size_t(error->line) <= LineCount(bytes), "line %d of %zu", error->line,
               LineCount(bytes));
    return 0;
  }
  const Document& document = std::get<Document>(reading);
  CheckShowable(document);

  const std::string text = corvane::DocumentText(document);
  const DocumentReading again = corvane::ReadDocument(text);
  const auto* reread = std::get_if<Document>(&again);
  // The macro evaluates its message arguments only once the condition has failed, so std::get here
  // runs only when a DocumentError is held; otherwise it would throw.
  FUZZ_CHECK(reread != nullptr, "the saved text is refused: %s",
             corvane::DescribeDocumentError(std::get<DocumentError>(again)).c_str());
  // SameNumbers is needed beside ==, which could let a zero that changed sign pass.
  FUZZ_CHECK(*reread == document && SameNumbers(*reread, document), "the saved text reads back other values");
  FUZZ_CHECK(corvane::DocumentText(*reread) == text, "saved twice, the texts differ");
  return 0;
}
