#pragma once
// How numbers and texts are written into and read from the panel's edit fields.
#include <string>
#include <string_view>

namespace corvane {

constexpr int kNumberTextLimit = 99;     // characters read from or written to a number field
constexpr int kLineTextLimit = 999;      // characters read from an equation or console line

// "%f" of value. A text longer than kNumberTextLimit is shown in exponent form instead, so the
// field always holds a number that reads back close to the value.
std::string FieldNumberText(double value);

// The field's text read as atof reads it (first kNumberTextLimit characters only).
double FieldTextNumber(std::string_view text);

// True when every byte is one of space, tab, LF, VT, FF, CR (and for the empty text).
bool IsBlankText(std::string_view text);

}  // namespace corvane
