/*
 * Scans a canvas pixel by pixel for the tests, either gathering the positions of one colour or
 * checking that a whole row or column has it. Colours must match exactly, so a blended shade
 * doesn't count.
 */
#pragma once
// Looking at what a canvas holds.
#include <set>
#include <utility>

#include "graph/canvas.h"

namespace corvane::test {

using PixelSet = std::set<std::pair<int, int>>;

// Positions are (column, row) pairs in sorted order, so two pictures compare with ==.
inline PixelSet PixelsOf(const Canvas& canvas, Pixel color) {
  PixelSet found;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.at(x, y) == color) found.emplace(x, y);
    }
  }
  return found;
}

inline bool RowIs(const Canvas& canvas, int row, Pixel color) {
  for (int x = 0; x < canvas.width(); ++x) {
    if (canvas.at(x, row) != color) return false;
  }
  return true;
}

inline bool ColumnIs(const Canvas& canvas, int column, Pixel color) {
  for (int y = 0; y < canvas.height(); ++y) {
    if (canvas.at(column, y) != color) return false;
  }
  return true;
}

constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kBlack = 0x000000;
constexpr Pixel kRed = 0xFF0000;  // slot 0's colour

}  // namespace corvane::test
