/*
 * Converts each kind of value to its text and back. The readers parse into a local or test the
 * text first and assign only when all is well, so a refused text leaves the caller's value
 * untouched. Numbers are read by FiniteNumber and, where they are doubles, written by
 * ShortestText; most problems show the refused text through Quoted.
 */
#include "document/value_texts.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "document/text_rules.h"
#include "graph/curve_pen.h"
#include "graph/readout_text.h"
#include "text/field_rules.h"

namespace corvane {
namespace {

// A value quoted in a problem is cut to this many characters.
constexpr std::size_t kQuotedCharacters = 40;

// Utf8Prefix returns the whole text when it is short enough, so a smaller size means that it was
// cut and gets the dots. The text must be well-formed UTF-8, which ReadDocument checks before it
// calls a reader.
std::string Quoted(std::string_view text) {
  const std::string_view shown = Utf8Prefix(text, kQuotedCharacters);
  std::string quoted(1, '"');
  quoted.append(shown).append(shown.size() < text.size() ? "...\"" : "\"");
  return quoted;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A run of blanks separates like a single one, and blanks at either end give no empty word.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

// A whole word as std::from_chars reads it, when that is a finite double.
std::optional<double> FiniteNumber(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so the test of end refuses "2x". It
  // reports "1e999" as out of range, but accepts "inf" and "nan", which isfinite refuses.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The order of the two is left to the callers, since only the view's ranges need low below high.
std::optional<ValueRange> TwoNumbers(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 2) return std::nullopt;
  const std::optional<double> low = FiniteNumber(words[0]), high = FiniteNumber(words[1]);
  if (!low || !high) return std::nullopt;
  return ValueRange{*low, *high};
}

std::string RangeText(const ValueRange& range) { return ShortestText(range.low) + " " + ShortestText(range.high); }

Problem NotTwoNumbers(std::string_view text) { return Quoted(text) + " is not two numbers"; }

constexpr GraphMode kModes[] = {GraphMode::Rectangular, GraphMode::Parametric, GraphMode::Polar};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string ModeText::Write(GraphMode mode) {
  // Polar leaves the switch by break, so that the return after it gives a result on every path.
  switch (mode) {
    case GraphMode::Rectangular: return "rectangular";
    case GraphMode::Parametric: return "parametric";
    case GraphMode::Polar: break;
  }
  return "polar";
}

Problem ModeText::Read(std::string_view text, GraphMode& mode) {
  for (const GraphMode candidate : kModes) {
    // Compares with what Write gives, so both directions share one spelling; capitals do not
    // match.
    if (text == Write(candidate)) {
      mode = candidate;
      return std::nullopt;
    }
  }
  return Quoted(text) + " is not rectangular, parametric or polar";
}

std::string EquationText::Write(const std::string& equation) {
  // Works on single bytes without harm to UTF-8, as the bytes of longer characters are all 0x80 or
  // above and never count as controls. A tab stays.
  std::string text = equation;
  for (char& c : text)
    if (IsControlCharacter(c)) c = ' ';
  return text;
}

Problem EquationText::Read(std::string_view text, std::string& equation) {
  // Counted in characters, not bytes, so an equation with accented letters or symbols may take
  // more bytes than the limit.
  if (Utf8Length(text) > std::size_t(kLineTextLimit)) {
    std::string problem = "longer than ";
    return problem.append(std::to_string(kLineTextLimit)).append(" characters");
  }
  equation = text;
  return std::nullopt;
}

std::string ViewRangeText::Write(const ValueRange& range) { return RangeText(range); }

Problem ViewRangeText::Read(std::string_view text, ValueRange& range) {
  const std::optional<ValueRange> read = TwoNumbers(text);
  if (!read) return NotTwoNumbers(text);
  // Equal numbers are refused as well: "5 5" would be a view without width.
  if (!(read->low < read->high)) return "the first number must be below the second";
  range = *read;
  return std::nullopt;
}

std::string StepRangeText::Write(const ValueRange& range) { return RangeText(range); }

Problem StepRangeText::Read(std::string_view text, ValueRange& range) {
  const std::optional<ValueRange> read = TwoNumbers(text);
  if (!read) return NotTwoNumbers(text);
  // Equal or falling numbers are taken as they are, so "6 0" gives low 6 and high 0.
  range = *read;
  return std::nullopt;
}

std::string ZoomFactorText::Write(double factor) { return ShortestText(factor); }

Problem ZoomFactorText::Read(std::string_view text, double& factor) {
  const std::optional<double> read = FiniteNumber(text);
  // A factor of exactly 1 is refused too.
  if (!read || !(*read > 1)) return Quoted(text) + " is not a number above 1";
  factor = *read;
  return std::nullopt;
}

std::string ColorText::Write(Pixel color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  // The shift binds tighter than the mask. The digits come from the highest four of 24 bits down:
  // 0xFF8000 gives F, F, 8, 0, 0, 0. Bits above the 24 are not written.
  for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[color >> shift & 0xF];
  return text;
}

Problem ColorText::Read(std::string_view text, Pixel& color) {
  // Made before the checks because both refusals return it.
  const Problem wrong = Quoted(text) + " is not a color like #FF0000";
  if (text.size() != 7 || text[0] != '#') return wrong;
  Pixel read = 0;
  for (const char c : text.substr(1)) {
    const int digit = HexDigit(c);
    if (digit < 0) return wrong;
    // Each digit moves the earlier ones up by four bits: 1 then 2 gives 0x12. Six digits fill 24
    // bits and leave those above at zero.
    read = read << 4 | Pixel(digit);
  }
  color = read;
  return std::nullopt;
}

Problem LineWidthText::Read(std::string_view text, int& width) {
  // Compares one character with digits, so both limits must stay below 10. The message spells out
  // the widths and has to change along with them.
  if (text.size() != 1 || text[0] < '0' + kMinLineWidth || text[0] > '0' + kMaxLineWidth)
    return Quoted(text) + " is not a line width of 1, 2 or 3";
  width = text[0] - '0';
  return std::nullopt;
}

Problem AngleUnitText::Read(std::string_view text, AngleUnit& unit) {
  // With other words refused here, the next line needs to test for only one of the two.
  if (text != "radians" && text != "degrees") return Quoted(text) + " is neither radians nor degrees";
  unit = text == "degrees" ? AngleUnit::Degrees : AngleUnit::Radians;
  return std::nullopt;
}

// Bit 0 is curve 1: a value of 18 has bits 1 and 4 set and gives "2 5". With nothing hidden the
// text is empty, and DocumentText then leaves the key out.
std::string HiddenCurvesText::Write(std::uint32_t hidden) {
  std::string text;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    if (!(hidden >> slot & 1)) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(slot + 1);
  }
  return text;
}

Problem HiddenCurvesText::Read(std::string_view text, std::uint32_t& hidden) {
  std::uint32_t read = 0;
  for (const std::string_view word : Words(text)) {
    // One digit per curve is enough only while kEquationSlots is at most 9; the 8 in the message
    // is fixed text.
    if (word.size() != 1 || word[0] < '1' || word[0] >= '1' + kEquationSlots)
      return Quoted(text) + " is not a list of the curves 1 to 8";
    // '5' sets bit 4. A curve named twice sets the same bit again, and an empty list leaves 0.
    read |= 1u << (word[0] - '1');
  }
  hidden = read;
  return std::nullopt;
}

std::string VariableText::Write(const RangedVariable& variable) {
  // The four parts are divided by blanks, so the name must hold none, or Read would count more
  // than four words.
  return variable.name + " " + ShortestText(variable.value) + " " + RangeText({variable.range.min, variable.range.max});
}

Problem VariableText::Read(std::string_view text, RangedVariable& variable) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 4) return Quoted(text) + " is not a name, a value, Min and Max";
  const std::string name(words[0]);
  if (!IsVariableName(name)) return Quoted(words[0]) + " is no name a variable may have";
  const std::optional<double> value = FiniteNumber(words[1]), min = FiniteNumber(words[2]), max = FiniteNumber(words[3]);
  if (!value || !min || !max) return Quoted(text) + " is not a name and three numbers";
  // Looks at Min and Max alone; the value may lie outside them.
  if (!IsSliderRange({*min, *max})) return "Min must be below Max";
  // The result is dereferenced without a test, so the checks of name, numbers and range have to
  // stay ahead of it.
  variable = *RangedVariableOf(name, value, min, max);
  return std::nullopt;
}

Problem SwitchText::Read(std::string_view text, bool& on) {
  // Exact lowercase words only: "On" or "1" is refused.
  if (text != "on" && text != "off") return Quoted(text) + " is neither on nor off";
  on = text == "on";
  return std::nullopt;
}

}  // namespace corvane
