#pragma once
// How the reading features write numbers: the coordinates under the pointer, the trace
// readout and the key points as a program prints them.
#include <string>

namespace corvane {

class Graph;

// value with as many decimals as tell apart two values pixelSize apart, trailing zeros and a
// trailing point trimmed; in scientific form where fixed decimals would not show it (very large
// or very small values). Never "-0".
std::string PixelPreciseText(double value, double pixelSize);

// "x = ...   y = ..." for the pixel (column, row) of the graph's canvas.
std::string PointerReadout(const Graph& graph, int column, int row);

// The significant digits of the readouts and the lists.
constexpr int kShownDigits = 7;

// digits significant digits as %.*g writes them; "undefined" for a value that is not finite;
// never "-0".
std::string SignificantText(double value, int digits = kShownDigits);

// The shortest decimal inside [low, high] (which holds value) when it has at most kShownDigits
// significant digits, else value as SignificantText writes it: a reading shows no digit the interval it was
// narrowed to cannot vouch for, and 0 wherever the interval holds 0.
std::string DecimalWithin(double value, double low, double high);

// text without its minus sign when every digit of it is zero ("-0", "-0.00" become "0", "0.00").
std::string WithoutNegativeZero(std::string text);

// The shortest text that reads back to the same double (std::to_chars without a precision).
std::string ShortestText(double value);

}  // namespace corvane
