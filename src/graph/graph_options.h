#pragma once
// The user-settable options and their built-in defaults.
#include <array>
#include <cstdint>

#include "engine/builtins.h"
#include "graph/pixel.h"

namespace corvane {

enum class GraphMode : std::int32_t { Rectangular = 0, Parametric = 1, Polar = 2 };

// A mode number from outside the program (the registry, a test's plant): the program itself only
// ever writes 0, 1 or 2, so anything else is read as rectangular.
constexpr GraphMode GraphModeFromNumber(std::int32_t number) {
  return number >= 0 && number <= 2 ? static_cast<GraphMode>(number) : GraphMode::Rectangular;
}

constexpr std::int32_t GraphModeNumber(GraphMode mode) { return static_cast<std::int32_t>(mode); }

constexpr int kEquationSlots = 8;

// The curves of a mode: eight slots, or four parametric pairs.
constexpr int CurveCount(GraphMode mode) { return mode == GraphMode::Parametric ? kEquationSlots / 2 : kEquationSlots; }
// The slot of a curve's first text: a parametric pair's x slot.
constexpr int CurveSlot(GraphMode mode, int curve) { return mode == GraphMode::Parametric ? 2 * curve : curve; }
// The curve a slot's text belongs to.
constexpr int CurveOfSlot(GraphMode mode, int slot) { return mode == GraphMode::Parametric ? slot / 2 : slot; }

// The colour 1/parts of the way from one colour to another, channel by channel.
constexpr Pixel ColorToward(Pixel from, Pixel to, int parts) {
  Pixel color = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int low = int(from >> shift & 0xFF), high = int(to >> shift & 0xFF);
    color |= Pixel(low + (high - low) / parts) << shift;
  }
  return color;
}

// The grid's colour: a quarter of the way from the background to the axis colour, so the lines
// stay light on any pair of colours; the minor grid's a tenth, fainter still.
constexpr Pixel GridColor(Pixel back, Pixel axis) { return ColorToward(back, axis, 4); }
constexpr Pixel MinorGridColor(Pixel back, Pixel axis) { return ColorToward(back, axis, 10); }

struct GraphOptions {
  GraphMode graphMode = GraphMode::Rectangular;
  std::array<Pixel, kEquationSlots> graphColors{
      MakePixel(255, 0, 0),   MakePixel(0, 255, 0),   MakePixel(0, 0, 255),   MakePixel(255, 0, 255),
      MakePixel(0, 255, 255), MakePixel(255, 255, 0), MakePixel(0, 127, 255), MakePixel(255, 127, 0)};
  Pixel backColor = MakePixel(255, 255, 255);
  Pixel axisColor = MakePixel(0, 0, 0);
  bool showAxes = true;
  bool showGrid = false;  // light lines at the scale bars' ticks, under the axes and curves
  int lineWidth = 1;          // of the curves, 1 to 3 pixels
  bool smoothCurves = false;  // anti-aliased curves
  bool breakAtJumps = false;  // no piece across a pole of a rectangular curve
  bool minorGrid = false;     // fainter lines at a fifth of the tick spacing
  AngleUnit angleUnit = AngleUnit::Radians;  // of the equations, the polar angle and the console

  bool operator==(const GraphOptions&) const = default;
};

}  // namespace corvane
