#pragma once
// The user-settable options and their built-in defaults.
#include <array>
#include <cstdint>

#include "graph/pixel.h"

namespace corvane {

enum GraphMode : std::int32_t { Rectangular = 0, Parametric = 1, Polar = 2 };
constexpr int kEquationSlots = 8;

struct GraphOptions {
  std::int32_t graphMode = Rectangular;
  std::array<Pixel, kEquationSlots> graphColors{
      MakePixel(255, 0, 0),   MakePixel(0, 255, 0),   MakePixel(0, 0, 255),   MakePixel(255, 0, 255),
      MakePixel(0, 255, 255), MakePixel(255, 255, 0), MakePixel(0, 127, 255), MakePixel(255, 127, 0)};
  Pixel backColor = MakePixel(255, 255, 255);
  Pixel axisColor = MakePixel(0, 0, 0);
  bool showAxes = true;
};

}  // namespace corvane
