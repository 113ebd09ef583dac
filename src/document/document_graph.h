#pragma once
// Between a document and the graph state it makes.
#include <array>
#include <string>

#include "document/document.h"
#include "graph/graph.h"

namespace corvane {

// The graph takes the document's options, ranges, zoom factor and hidden curves, and plots the
// equations that compile (with the graph's shared variables); the others are left out without a
// word, as a document opens them as text. Draws nothing. False, with nothing changed, when SetRange refuses the document's x or y range.
bool ShowDocumentIn(Graph& graph, const Document& document);

// The document of the graph state with these equations (as their fields show them); the other
// modes' equations and the variables are the program's to add.
Document DocumentOf(const Graph& graph, const std::array<std::string, kEquationSlots>& equations);

}  // namespace corvane
