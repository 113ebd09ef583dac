// The two scale bars: tick marks and labels from the core's tick walks, drawn through the bar's
// own device context over the button-face background that BeginPaint erased.
#include <vector>

#include "app/win/application.h"
#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "app/win/window_procs.h"
#include "graph/ticks.h"

namespace corvane {
namespace {

constexpr int kLabelSize = 60;          // label box side along the bar
constexpr int kHorzLabelTop = 3;        // the horizontal bar's labels fill rows 3 to 60
constexpr int kVertLabelLeft = 7;       // the vertical bar's labels fill columns 7 to 67

struct TickDrawing {
  POINT from;
  POINT to;  // not drawn itself
  RECT label;
  UINT format;
};

TickDrawing HorzTick(int column) {
  return {{column, 0},
          {column, kTickLength},
          {column - kLabelSize / 2, kHorzLabelTop, column + kLabelSize / 2, kLabelSize},
          DT_SINGLELINE | DT_CENTER};
}

TickDrawing VertTick(int row) {
  return {{0, row},
          {kTickLength, row},
          {kVertLabelLeft, row - kLabelSize / 2, kVertLabelLeft + kLabelSize, row + kLabelSize / 2},
          DT_SINGLELINE | DT_VCENTER};
}

// Default pen and text colour of the bar's DC; the labels in the given font (the DC's own without one).
void PaintScale(HWND bar, HFONT font, const std::vector<ScaleTick>& ticks, TickDrawing (*place)(int)) {
  if (!bar) return;
  HDC dc = GetDC(bar);
  if (!dc) return;
  for (const ScaleTick& tick : ticks) {
    TickDrawing drawing = place(tick.pixel);
    MoveToEx(dc, drawing.from.x, drawing.from.y, nullptr);
    LineTo(dc, drawing.to.x, drawing.to.y);
    SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    DrawTextA(dc, tick.label.c_str(), -1, &drawing.label, drawing.format);
    if (previous) SelectObject(dc, previous);
  }
  ReleaseDC(bar, dc);
}

LRESULT PaintBar(HWND bar, void (Application::*paint)()) {
  const PaintScope scope(bar);
  (GetApplication().*paint)();
  return 0;
}

LRESULT OnHorzPaint(HWND bar, WPARAM, LPARAM) { return PaintBar(bar, &Application::PaintHorzScale); }
LRESULT OnVertPaint(HWND bar, WPARAM, LPARAM) { return PaintBar(bar, &Application::PaintVertScale); }

constexpr MessageRow kHorzRows[] = {
    {WM_PAINT, OnHorzPaint},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_CLOSE, IgnoreMessage},
};

constexpr MessageRow kVertRows[] = {
    {WM_PAINT, OnVertPaint},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_CLOSE, IgnoreMessage},
};

}  // namespace

void Application::PaintHorzScale() { PaintScale(horzScale, textFont.get(), HorzScaleTicks(graphState), HorzTick); }

void Application::PaintVertScale() { PaintScale(vertScale, textFont.get(), VertScaleTicks(graphState), VertTick); }

// Both bars are repainted before this returns.
void Application::RepaintScales() {
  for (HWND bar : {vertScale, horzScale}) {
    RECT client;
    if (!bar || !GetClientRect(bar, &client)) continue;
    InvalidateRect(bar, &client, TRUE);
    UpdateWindow(bar);
  }
}

LRESULT CALLBACK HorzScaleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kHorzRows, window, message, wParam, lParam);
}

LRESULT CALLBACK VertScaleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kVertRows, window, message, wParam, lParam);
}

}  // namespace corvane
