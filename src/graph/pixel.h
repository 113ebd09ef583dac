#pragma once
#include <cstdint>

namespace corvane {

// 0x00RRGGBB; in memory (little-endian) blue, green, red, 0.
using Pixel = std::uint32_t;

constexpr Pixel MakePixel(int red, int green, int blue) {
  return (Pixel(red) & 0xFF) << 16 | (Pixel(green) & 0xFF) << 8 | (Pixel(blue) & 0xFF);
}

// The platform's 0x00BBGGRR form and back: swap the red and blue bytes.
constexpr std::uint32_t SwapRedBlue(std::uint32_t color) {
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

}  // namespace corvane
