#pragma once
// One printed page of the graph: the title above the picture, laid out by the core's page rules.
#include <windows.h>

#include <string>

#include "graph/graph_picture.h"

namespace corvane {

// Prints the page as a document of its own named title; false when the printer refused any step.
bool PrintGraphPage(HDC printer, const GraphPicture& picture, const std::string& title);

}  // namespace corvane
