#pragma once
// Pictures as 0x00RRGGBB pixels, top row first: copied from the screen or rendered by the core.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/pixel.h"

namespace corvane::e2e {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// What the screen shows in area (screen coordinates), read back from the screen's device context.
Image CaptureScreen(const RECT& area);

// icon drawn at width x height over a background of one colour.
Image DrawIconImage(HICON icon, int width, int height, Pixel background);

// Writes image as a 24-bit BMP, or as PNG for a name ending in .png (through the core's writers),
// creating its folder.
bool SaveImage(const Image& image, const std::string& path);

// Equal size and every pixel equal; otherwise says how many pixels differ and where the first is.
testing::AssertionResult SameImage(const Image& actual, const Image& expected);

}  // namespace corvane::e2e
