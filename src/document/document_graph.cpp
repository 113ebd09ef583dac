/*
 * Copies a document's settings into a graph, and a graph's state back into a document.
 */
#include "document/document_graph.h"

#include "graph/plot_check.h"

namespace corvane {

bool ShowDocumentIn(Graph& graph, const Document& document) {
  // The one step that can refuse, so it comes before any assignment.
  if (!graph.SetRange(document.x.low, document.x.high, document.y.low, document.y.high, false)) return false;
  graph.SetStep(document.t.low, document.t.high, false);
  graph.options = document.options;
  graph.zoomFactor = document.zoomFactor;
  graph.hiddenCurves = document.hiddenCurves;
  graph.equationTexts = PlottableEquations(document.options.graphMode, document.equations, graph.sharedVariables);
  return true;
}

Document DocumentOf(const Graph& graph, const std::array<std::string, kEquationSlots>& equations) {
  Document document;
  document.options = graph.options;
  // Taken from the caller, since graph.equationTexts may lack equations that did not compile, and
  // saving would then lose their text.
  document.equations = equations;
  document.x = {graph.xMin, graph.xMax};
  document.y = {graph.yMin, graph.yMax};
  document.t = {graph.tStart, graph.tStop};
  document.zoomFactor = graph.zoomFactor;
  document.hiddenCurves = graph.hiddenCurves;
  return document;
}

}  // namespace corvane
