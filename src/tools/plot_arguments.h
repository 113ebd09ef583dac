#pragma once
// The command line of corvane-plot.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"

namespace corvane {

// --integral N:FROM:TO: the integral of equation N (1 to 8).
struct IntegralRequest {
  int slot;  // 0..7
  double from, to;
};

// --table START:STEP:COUNT: the first COUNT rows of the table of values from START by STEP.
struct TableRequest {
  double start, step;
  std::size_t count;
};

struct PlotRequest {
  Document document;    // what is drawn: a first run's graph, or the --file document's
  bool equationsGiven = false;  // by --eq: checked as the plot command checks them
  int width = 400, height = 400;
  std::string output;  // may stay empty when the key points are asked for
  bool points = false;  // print the key points of the rectangular curves
  std::string documentFile;  // --file
  std::optional<IntegralRequest> integral;  // print it, and shade its area into the picture
  std::optional<TableRequest> table;        // print it
};

extern const char* const kPlotUsage;

// The options applied in turn onto start (the first --eq replaces all of its equations). Nothing
// when an option is unknown, lacks its value, has a malformed value, or when neither --eq nor
// --file, more than eight --eq, or none of -o, --points, --integral and --table was given.
std::optional<PlotRequest> ParsePlotArguments(const std::vector<std::string>& arguments,
                                              const Document& start = Document{});

}  // namespace corvane
