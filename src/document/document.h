#pragma once
// A document: everything that makes the graph, as a .corvane file holds it. A document made
// without values is the graph of a first run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "graph/graph_options.h"
#include "graph/variable_rows.h"

namespace corvane {

struct ValueRange {
  double low, high;
  bool operator==(const ValueRange&) const = default;
};

struct Document {
  GraphOptions options;  // the mode, the colours, the axes, the grid, the drawing options, the angles
  std::array<std::string, kEquationSlots> equations;  // UTF-8, as the fields show them
  ValueRange x{-10, 10}, y{-10, 10};
  ValueRange t{-10, 10};
  double zoomFactor = kDefaultZoomFactor;
  std::uint32_t hiddenCurves = 0;  // bit i: slot i
  // The equations of the modes not shown, by mode number (UTF-8; the mode shown has equations).
  std::array<std::array<std::string, kEquationSlots>, 3> modeEquations;
  std::vector<RangedVariable> variables;  // the shared variables, in name order
  bool operator==(const Document&) const = default;
};

}  // namespace corvane
