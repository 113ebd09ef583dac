#pragma once
// The kinds of values a document's keys hold, each with its text form. Write gives the text
// after "key = "; Read takes such a text (without the blanks around it) into a value, or gives
// what is wrong with it and leaves the value alone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"
#include "graph/graph_options.h"
#include "graph/pixel.h"

namespace corvane {

using Problem = std::optional<std::string>;

// "rectangular", "parametric" or "polar".
struct ModeText {
  static std::string Write(GraphMode mode);
  static Problem Read(std::string_view text, GraphMode& mode);
};

// An equation as its field shows it: at most as many characters as a field reads. A control
// character (which no file line may hold) is written as a space.
struct EquationText {
  static std::string Write(const std::string& equation);
  static Problem Read(std::string_view text, std::string& equation);
};

// Two finite numbers, the first below the second, as the view's ranges must be.
struct ViewRangeText {
  static std::string Write(const ValueRange& range);
  static Problem Read(std::string_view text, ValueRange& range);
};

// Two finite numbers in any order, as the range of t may be.
struct StepRangeText {
  static std::string Write(const ValueRange& range);
  static Problem Read(std::string_view text, ValueRange& range);
};

// A finite number above 1, so that Zoom In zooms in.
struct ZoomFactorText {
  static std::string Write(double factor);
  static Problem Read(std::string_view text, double& factor);
};

// "#RRGGBB" in hexadecimal digits of either case; written in capitals.
struct ColorText {
  static std::string Write(Pixel color);
  static Problem Read(std::string_view text, Pixel& color);
};

// A line width the pens draw: "1", "2" or "3".
struct LineWidthText {
  static std::string Write(int width) { return std::to_string(width); }
  static Problem Read(std::string_view text, int& width);
};

// "radians" or "degrees".
struct AngleUnitText {
  static std::string Write(AngleUnit unit) { return unit == AngleUnit::Degrees ? "degrees" : "radians"; }
  static Problem Read(std::string_view text, AngleUnit& unit);
};

// The hidden curves as the slot numbers 1 to 8 of their bits, in order: "2 5".
struct HiddenCurvesText {
  static std::string Write(std::uint32_t hidden);
  static Problem Read(std::string_view text, std::uint32_t& hidden);
};

// A variable with its slider's range: "a 2.5 -10 10", its name, value, Min and Max; a value outside
// the range widens it.
struct VariableText {
  static std::string Write(const RangedVariable& variable);
  static Problem Read(std::string_view text, RangedVariable& variable);
};

// "on" or "off".
struct SwitchText {
  static std::string Write(bool on) { return on ? "on" : "off"; }
  static Problem Read(std::string_view text, bool& on);
};

}  // namespace corvane
