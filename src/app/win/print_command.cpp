// The File menu's Print: the standard print dialog, then one page of the graph as vectors.
#include "app/win/application.h"
#include "app/win/print_page.h"
#include "graph/graph_picture.h"

namespace corvane {

namespace {

// The page's title: the graph has no name of its own to print.
constexpr const char* kUntitled = "Untitled";

}  // namespace

void Application::Print() {
  trace("Print");
  HDC printer = printSetup.choose(frame);
  if (!printer) {
    if (printSetup.failed()) MessageBoxA(frame, "Error printing", "Error", MB_OK | MB_ICONERROR);
    return;
  }
  const bool printed = PrintGraphPage(printer, DescribeGraph(graphState), kUntitled);
  DeleteDC(printer);
  if (!printed) MessageBoxA(frame, "Error printing", "Error", MB_OK | MB_ICONERROR);
}

}  // namespace corvane
