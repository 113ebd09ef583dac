// The colour key: beside each equation field a chip in its curve's colour, hollow while the curve
// is hidden; a click on it, or Ctrl+1 to Ctrl+8, hides or shows the curve.
#include <algorithm>

#include "app/win/application.h"
#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "app/win/panel_controls.h"
#include "app/win/window_procs.h"
#include "graph/pixel.h"

namespace corvane {
namespace {

int SlotOf(HWND chip) { return GetDlgCtrlID(chip) - IDC_CHIP_1; }

void Fill(HDC dc, const RECT& rect, COLORREF color) {
  if (HBRUSH brush = CreateSolidBrush(color)) {
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }
}

// Filled with the colour, or only a ring of it around the panel's face; framed either way, so
// that a light colour shows on the face.
LRESULT OnPaint(HWND chip, WPARAM, LPARAM) {
  const PaintScope paint(chip);
  const Graph& graph = GetApplication().graphState;
  const int slot = SlotOf(chip);
  const int curve = CurveOfSlot(graph.options.graphMode, slot);
  RECT box{};
  GetClientRect(chip, &box);
  Fill(paint.dc(), box, SwapRedBlue(graph.options.graphColors[curve]));
  if (graph.hiddenCurves >> slot & 1) {
    const int ring = std::max(2, int(std::min(box.right, box.bottom)) / 4);
    RECT inside = box;
    InflateRect(&inside, -ring, -ring);
    Fill(paint.dc(), inside, GetSysColor(COLOR_BTNFACE));
  }
  FrameRect(paint.dc(), &box, GetSysColorBrush(COLOR_BTNSHADOW));
  return 0;
}

LRESULT OnLeftButtonDown(HWND chip, WPARAM, LPARAM) {
  Application& app = GetApplication();
  app.ToggleCurve(CurveOfSlot(app.graphState.options.graphMode, SlotOf(chip)));
  return 0;
}

// The hand says it can be clicked.
LRESULT OnSetCursor(HWND, WPARAM, LPARAM) {
  SetCursor(LoadCursorA(nullptr, IDC_HAND));
  return TRUE;
}

constexpr MessageRow kChipRows[] = {
    {WM_PAINT, OnPaint},
    {WM_LBUTTONDOWN, OnLeftButtonDown},
    {WM_SETCURSOR, OnSetCursor},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
};

}  // namespace

void Application::ToggleCurve(int curve) {
  const GraphMode mode = graphState.options.graphMode;
  if (curve < 0 || curve >= CurveCount(mode)) return;
  trace("ToggleCurve");
  graphState.hiddenCurves ^= 1u << CurveSlot(mode, curve);
  graphState.Replot();
  ShowGraph();
  ShowChips();
}

// A parametric pair has its chip on its x row only.
void Application::ShowChips() {
  const GraphMode mode = graphState.options.graphMode;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    HWND chip = GetDlgItem(panel, kChipIds[slot]);
    if (!chip) continue;
    ShowWindow(chip, CurveSlot(mode, CurveOfSlot(mode, slot)) == slot ? SW_SHOWNA : SW_HIDE);
    InvalidateRect(chip, nullptr, FALSE);
  }
}

LRESULT CALLBACK CurveChipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kChipRows, window, message, wParam, lParam);
}

}  // namespace corvane
