#pragma once
// The values the rectangular plotter draws: one per pixel column.
#include <span>
#include <string>

namespace corvane {

class Graph;

// Every column's x into xs and the text's y there into ys (both as wide as the canvas), in one
// batch; a failed evaluation gives 0 throughout, as the plotter draws it. False, with ys
// untouched, when the text does not compile.
bool ColumnValues(const Graph& graph, const std::string& text, std::span<double> xs, std::span<double> ys);

}  // namespace corvane
