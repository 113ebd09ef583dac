#pragma once
// How numbers and texts are written into and read from the panel's edit fields.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

constexpr int kNumberTextLimit = 99;     // characters read from or written to a number field
constexpr int kLineTextLimit = 999;      // characters read from an equation or console line

// "%f" of value. A text longer than kNumberTextLimit is shown in exponent form instead, so the
// field always holds a number that reads back close to the value.
std::string FieldNumberText(double value);

// A whole decimal number with point as its decimal point: a sign, digits with at most one point
// (a digit on either side), an exponent introduced by e, E, d or D with its own sign and digits.
bool IsDecimalNumber(std::string_view text, char point);

// A range or t field's number: its text (the first kNumberTextLimit characters), trimmed, must be
// a whole decimal number ("." as its point, or decimalSeparator where the user's locale writes
// ","; "1d3" is 1000) or an expression of the language that reads no variable and assigns none
// ("2*pi()"), and its value finite. Nothing for any other text ("abc", "2.5abc", "").
std::optional<double> RangeFieldNumber(std::string_view text, char decimalSeparator);

// True when every byte is one of space, tab, LF, VT, FF, CR (and for the empty text).
bool IsBlankText(std::string_view text);

}  // namespace corvane
