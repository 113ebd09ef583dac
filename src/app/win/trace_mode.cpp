// Trace mode: the cursor on a curve, moved by the keys while the graph control has the focus, read
// in the status bar's part 1, and drawn over the picture the graph control shows.
#include <algorithm>

#include "app/win/application.h"
#include "resource_ids.h"

namespace corvane {

void Application::ToggleTrace() {
  if (traceCursor.active()) StopTrace();
  else if (traceCursor.Start(graphState)) TraceStarted();
}

void Application::StartTraceAt(int x, int y) {
  if (traceCursor.StartAt(graphState, x, y)) TraceStarted();
}

void Application::StartTraceOn(const KeyPoint& point) {
  if (traceCursor.StartOn(graphState, point.curve, point.x, point.xLow, point.xHigh)) TraceStarted();
}

// The graph takes the keys; the control that had them gets them back when the trace ends.
void Application::TraceStarted() {
  HWND focused = GetFocus();
  if (focused != graph && focused && IsChild(panel, focused)) focusBeforeTrace = focused;
  SetFocus(graph);
  ShowTrace();
}

void Application::StopTrace() {
  traceInput.Close();
  traceCursor.Stop();
  if (GetFocus() == graph) {
    const bool canTakeIt = focusBeforeTrace && IsWindow(focusBeforeTrace) && IsWindowVisible(focusBeforeTrace) &&
                           IsWindowEnabled(focusBeforeTrace);
    SetFocus(canTakeIt ? focusBeforeTrace : GetNextDlgTabItem(panel, nullptr, FALSE));
  }
  ShowTrace();
}

void Application::MoveTrace(TraceStep step) {
  traceCursor.Move(graphState, step);
  ShowTrace();
}

void Application::TraceTo(double position) {
  if (!traceCursor.active()) return;
  if (graphState.options.graphMode == GraphMode::Rectangular) BringIntoView(graphState, position);
  traceCursor.GoTo(graphState, position);
  ShowTrace();
}

void Application::ShowTrace() {
  if (HMENU menu = GetMenu(frame))
    CheckMenuItem(menu, IDM_TRACE, MF_BYCOMMAND | (traceCursor.active() ? MF_CHECKED : MF_UNCHECKED));
  SetStatusText(StatusPart::Readout, traceCursor.Readout(graphState));
  ShowGraph();
}

void Application::FollowTrace() {
  if (!traceCursor.active()) return;
  traceCursor.Follow(graphState);
  if (!traceCursor.active()) return StopTrace();
  if (HMENU menu = GetMenu(frame)) CheckMenuItem(menu, IDM_TRACE, MF_BYCOMMAND | MF_CHECKED);
  SetStatusText(StatusPart::Readout, traceCursor.Readout(graphState));
}

// The canvas as it is, or a copy of it with the cursor and the zoom box: the canvas itself never
// holds them, so the exported file and a copied picture do not either.
void Application::ShowGraph() {
  if (!traceCursor.active() && !zoomBox.active()) return canvas.blit(0, 0, 0, 0, 0, 0, nullptr);
  const Canvas& source = canvas.surface();
  Canvas& picture = shownPicture.surface();
  picture.resize(source.width(), source.height());
  if (!source.hasPixels() || !picture.hasPixels()) return;
  std::copy_n(source.pixels(), std::size_t(source.width()) * std::size_t(source.height()), picture.pixels());
  if (traceCursor.active()) traceCursor.Draw(graphState, picture);
  zoomBox.Draw(picture);
  shownPicture.blit(0, 0, 0, 0, 0, 0, nullptr);
}

}  // namespace corvane
