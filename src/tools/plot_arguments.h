#pragma once
// The command line of corvane-plot.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graph/graph_options.h"

namespace corvane {

struct PlotRequest {
  GraphOptions options;
  double xMin = -10, xMax = 10, yMin = -10, yMax = 10;
  double tStart = -10, tStop = 10;
  int width = 400, height = 400;
  std::array<std::string, kEquationSlots> equations;
  std::string output;  // may stay empty when the key points are asked for
  bool points = false;  // print the key points of the rectangular curves
};

extern const char* const kPlotUsage;

// Nothing when an option is unknown, lacks its value, has a malformed value, or when no --eq,
// more than eight --eq, or neither -o nor --points was given.
std::optional<PlotRequest> ParsePlotArguments(const std::vector<std::string>& arguments);

}  // namespace corvane
