#pragma once
// The Key Points window's rows (columns Curve, Kind, x, y) and the text Ctrl+C copies of them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graph/key_points.h"

namespace corvane {

class Graph;

inline constexpr const char* kKeyPointColumns[] = {"Curve", "Kind", "x", "y"};
inline constexpr const char* kKeyPointsOnlyRectangular = "Key points are found for rectangular equations.";

struct KeyPointRow {
  std::array<std::string, 4> cells;  // curve, kind, x, y as shown
  std::optional<KeyPoint> point;     // none for a row that only says something
};

// Every point with x and y in at most 7 significant digits (the shortest decimal inside the interval
// the finder narrowed each to; an asymptote's y empty), a list cut at the limit followed by a row
// saying how many more it had; in the curve modes the one row saying that key points are for
// rectangular equations.
std::vector<KeyPointRow> KeyPointRows(const Graph& graph, const KeyPoints& found);

// A header line and one line per chosen row (in the order given), cells separated by tabs,
// lines ended by CR LF as the clipboard's text has them.
std::string KeyPointsCopyText(const std::vector<KeyPointRow>& rows, const std::vector<int>& chosen);

}  // namespace corvane
