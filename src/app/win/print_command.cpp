// The File menu's Print: the standard print dialog, then one page of the graph as vectors.
#include "app/win/application.h"
#include "app/win/print_page.h"
#include "graph/graph_picture.h"

namespace corvane {

namespace {

void ShowPrintingFailed(HWND owner) { MessageBoxA(owner, "Error printing", "Error", MB_OK | MB_ICONERROR); }

}  // namespace

// A cancelled dialog prints nothing and says nothing; a dialog that fails (no printer at all) or a
// printer that refuses the page says so.
void Application::Print() {
  trace("Print");
  HDC printer = printSetup.choose(frame);
  if (!printer) {
    if (printSetup.failed()) ShowPrintingFailed(frame);
    return;
  }
  const bool printed = PrintGraphPage(printer, DescribeGraph(graphState), documents.Title());
  DeleteDC(printer);
  if (!printed) ShowPrintingFailed(frame);
}

}  // namespace corvane
