#pragma once
// The user-settable options and their built-in defaults.
#include <array>
#include <cstdint>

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

struct GraphOptions {
  GraphMode graphMode = GraphMode::Rectangular;
  std::array<Pixel, kEquationSlots> graphColors{
      MakePixel(255, 0, 0),   MakePixel(0, 255, 0),   MakePixel(0, 0, 255),   MakePixel(255, 0, 255),
      MakePixel(0, 255, 255), MakePixel(255, 255, 0), MakePixel(0, 127, 255), MakePixel(255, 127, 0)};
  Pixel backColor = MakePixel(255, 255, 255);
  Pixel axisColor = MakePixel(0, 0, 0);
  bool showAxes = true;

  bool operator==(const GraphOptions&) const = default;
};

}  // namespace corvane
