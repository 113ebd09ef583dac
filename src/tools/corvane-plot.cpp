// corvane-plot: draws equations or a document exactly as the graph's canvas would hold them and
// writes the picture as a bitmap file (a PNG file for a name ending in .png, the vector picture
// with the scale numbers and the legend for .svg), for scripted pictures and as the reference for
// screen tests; prints the key points of the curves on request.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/document_graph.h"
#include "document/document_messages.h"
#include "graph/graph.h"
#include "graph/integral_area.h"
#include "graph/key_points.h"
#include "graph/picture_file.h"
#include "graph/plot_check.h"
#include "graph/readout_text.h"
#include "graph/value_table.h"
#include "tools/plot_arguments.h"

namespace {

constexpr int kSaved = 0;
constexpr int kNotSaved = 1;
constexpr int kNotConverged = 1;
constexpr int kRefused = 2;

// One line per key point, tab-separated, each number in the shortest text that reads back the
// same (an asymptote's y empty); a list cut at the limit says so on standard error.
void PrintKeyPoints(const corvane::Graph& graph) {
  const corvane::KeyPoints found = corvane::FindKeyPoints(graph);
  for (const corvane::KeyPoint& point : found.points) {
    const bool asymptote = point.kind == corvane::KeyPointKind::Asymptote;
    std::cout << corvane::KeyPointCurveName(point.curve, point.otherCurve) << '\t'
              << corvane::KeyPointKindName(point.kind) << '\t' << corvane::ShortestText(point.x) << '\t'
              << (asymptote ? "" : corvane::ShortestText(point.y)) << '\n';
  }
  for (const corvane::KeyPointCut& cut : found.cuts) {
    std::cerr << corvane::KeyPointCurveName(cut.curve, cut.otherCurve) << ": " << cut.more
              << " more key points past the limit of " << corvane::kMaxKeyPointsPerList << '\n';
  }
}

// The value and its error estimate, tab-separated; the area shaded into the picture. False when it
// does not converge (said on standard error).
bool PrintIntegral(corvane::Graph& graph, const corvane::IntegralRequest& request) {
  const corvane::Integral result = corvane::IntegrateCurve(graph, request.slot, request.from, request.to);
  if (!result.converged) {
    std::cerr << "The integral does not converge\n";
    return false;
  }
  std::cout << corvane::ShortestText(result.value) << '\t' << corvane::ShortestText(result.error) << '\n';
  graph.integralArea = corvane::IntegralArea{request.slot, graph.equationTexts[request.slot], request.from, request.to};
  return true;
}

void PrintTable(const corvane::Graph& graph, const corvane::TableRequest& request) {
  corvane::ValueTable table(graph);
  std::vector<std::size_t> rows(request.count);
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
  std::cout << corvane::TableText(table, request.start, request.step, rows, corvane::kTablePrintFormat);
}

// The plot command's checks and drawing, then the key points, the integral, the table and the
// export. A document's
// equations open as the program opens them: those that do not compile are left out.
int Render(const corvane::PlotRequest& request) {
  corvane::Canvas canvas(request.width, request.height);
  corvane::NullGraphHost host;
  corvane::Graph graph(canvas, host);

  if (!corvane::ShowDocumentIn(graph, request.document)) {
    std::cerr << corvane::kInvalidRange << '\n';
    return kRefused;
  }
  if (request.equationsGiven) {
    auto texts = request.document.equations;
    if (const auto message = corvane::CheckEquations(graph.options.graphMode, texts)) {
      std::cerr << message->text << '\n';
      return kRefused;
    }
    graph.equationTexts = texts;
  }
  if (request.integral && (graph.options.graphMode != corvane::GraphMode::Rectangular ||
                           graph.equationTexts[request.integral->slot].empty())) {
    std::cerr << "--integral needs a rectangular equation in slot " << request.integral->slot + 1 << '\n';
    return kRefused;
  }
  const bool converged = !request.integral || PrintIntegral(graph, *request.integral);
  graph.Replot();
  if (request.points) PrintKeyPoints(graph);
  if (request.table) PrintTable(graph, *request.table);
  if (!request.output.empty() && !corvane::savePicture(graph, request.output)) {
    std::cerr << "Error saving image\n";
    return kNotSaved;
  }
  return converged ? kSaved : kNotConverged;
}

// The request of the command line; with --file, its options applied onto the file's document.
std::optional<corvane::PlotRequest> Request(const std::vector<std::string>& arguments) {
  const auto request = corvane::ParsePlotArguments(arguments);
  if (!request) {
    std::cerr << corvane::kPlotUsage;
    return std::nullopt;
  }
  if (request->documentFile.empty()) return request;
  const corvane::DocumentReading reading = corvane::LoadDocumentFile(request->documentFile);
  if (const auto* error = std::get_if<corvane::DocumentError>(&reading)) {
    std::cerr << corvane::OpenFailureText(request->documentFile, corvane::DescribeDocumentError(*error)) << '\n';
    return std::nullopt;
  }
  return corvane::ParsePlotArguments(arguments, std::get<corvane::Document>(reading));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto request = Request(arguments);
  return request ? Render(*request) : kRefused;
}
