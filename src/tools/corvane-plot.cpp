// corvane-plot: draws equations exactly as the graph's canvas would hold them and writes the
// picture as a bitmap file (a PNG file for a name ending in .png), for scripted pictures and as
// the reference for screen tests.
#include <iostream>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "graph/picture_file.h"
#include "graph/plot_check.h"
#include "tools/plot_arguments.h"

namespace {

constexpr int kSaved = 0;
constexpr int kNotSaved = 1;
constexpr int kRefused = 2;

// The plot command's checks and drawing, then the export.
int Render(const corvane::PlotRequest& request) {
  corvane::Canvas canvas(request.width, request.height);
  corvane::NullGraphHost host;
  corvane::Graph graph(canvas, host);
  graph.options = request.options;

  if (!graph.SetRange(request.xMin, request.xMax, request.yMin, request.yMax, false)) {
    std::cerr << corvane::kInvalidRange << '\n';
    return kRefused;
  }
  if (graph.options.graphMode != corvane::GraphMode::Rectangular) graph.SetStep(request.tStart, request.tStop, false);
  auto texts = request.equations;
  if (const auto message = corvane::CheckEquations(graph.options.graphMode, texts)) {
    std::cerr << message->text << '\n';
    return kRefused;
  }
  graph.equationTexts = texts;
  graph.Replot();
  if (!corvane::savePicture(canvas, request.output)) {
    std::cerr << "Error saving image\n";
    return kNotSaved;
  }
  return kSaved;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto request = corvane::ParsePlotArguments(arguments);
  if (!request) {
    std::cerr << corvane::kPlotUsage;
    return kRefused;
  }
  return Render(*request);
}
