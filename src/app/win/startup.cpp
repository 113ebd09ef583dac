// Start-up: each step either succeeds or makes Start fail at once; what was made so far is left
// for the destructor.
#include "app/win/application.h"

#include <commctrl.h>
#include "app/win/window_procs.h"
#include "resource_ids.h"

namespace corvane {

bool Application::Start() {
  trace("Start");
  const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
  if (!InitCommonControlsEx(&commonControls)) return false;
  faceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  if (!faceBrush) return false;
  if (!RegisterWindowClasses(instance, ProductName(), faceBrush)) return false;
  RegisterSwatchClass();  // only the Options dialog needs it
  if (!CreateFrame()) return false;
  if (!CreatePanel()) return false;
  if (!CreateStatusBar()) return false;
  if (!FindPanelControls()) return false;
  canvas.attach(graph);
  shownPicture.attach(graph);
  if (!MeasureGraphMargins()) return false;
  MakeTextFont();  // before the measures: the status bar's height follows its font
  if (!MeasurePanel()) return false;
  if (!immediate.Create()) return false;
  graphState.sharedVariables = &immediate.variables();
  if (!keyPoints.Create(instance, frame, dpi, textFont.get())) return false;
  if (!valueTable.Create(instance, frame)) return false;
  if (!traceInput.Create(instance, graph, textFont.get())) return false;
  if (!variablesWindow.Create(instance, frame, immediate.variables())) return false;
  LoadPrefs();
  graphState.SetRange(-10, 10, -10, 10, false);
  graphState.SetStep(-10, 10, false);
  RestoreView();
  graphState.RememberView();  // where Previous View first goes back to
  documents.Attach(frame, ProductName());
  SizeChanged();
  if (!LoadAcceleratorTable()) return false;
  ShowWindows();
  if (showImmediate) ToggleImmediate();
  // Last, so that a box about the file shows over the frame.
  documents.OpenAtStart(commandLineFile);
  return true;
}

bool Application::CreateFrame() {
  frame = CreateWindowExA(0, ProductName(), ProductName(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                          nullptr, instance, nullptr);
  return frame != nullptr;
}

bool Application::CreatePanel() {
  panel = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PANEL), frame, PanelProc, 0);
  return panel != nullptr;
}

bool Application::FindPanelControls() {
  graph = GetDlgItem(panel, IDC_GRAPH);
  horzScale = GetDlgItem(panel, IDC_HORZ_SCALE);
  vertScale = GetDlgItem(panel, IDC_VERT_SCALE);
  return graph && horzScale && vertScale;
}

// Taken while the panel still has its template size, so these are the template's margins.
bool Application::MeasureGraphMargins() {
  RECT panelClient;
  RECT graphWindow;
  if (!GetClientRect(panel, &panelClient) || !GetWindowRect(graph, &graphWindow)) return false;
  POINT topLeft{graphWindow.left, graphWindow.top};
  POINT bottomRight{graphWindow.right, graphWindow.bottom};
  if (!ScreenToClient(panel, &topLeft) || !ScreenToClient(panel, &bottomRight)) return false;
  graphMargins = GraphMargins{topLeft.x - panelClient.left, topLeft.y - panelClient.top,
                              panelClient.right - bottomRight.x,
                              panelClient.bottom - bottomRight.y};
  return true;
}

bool Application::LoadAcceleratorTable() {
  accelerators = ::LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
  return accelerators != nullptr;
}

// The panel hands the focus on to its first tab stop, the first equation field.
void Application::ShowWindows() {
  ShowWindow(panel, SW_SHOWNORMAL);
  SetFocus(panel);
  ShowWindow(frame, SW_SHOWNORMAL);
}

}  // namespace corvane
