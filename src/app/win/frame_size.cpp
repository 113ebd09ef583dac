// Sizes that follow the DPI: the frame's first size and its smallest, measured on the panel as its
// template makes it; a DPI change; the font of the texts outside the panel.
#include <algorithm>

#include "app/win/application.h"
#include "app/win/work_area.h"

namespace corvane {
namespace {

// GetDpiForWindow exists from Windows 10 1607 on; before, the screen's DPI is the system's.
int WindowDpi(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto getDpi = reinterpret_cast<GetDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (getDpi) {
    if (const UINT dpi = getDpi(window)) return int(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi;
}

RECT RectInParent(HWND child, HWND parent) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

Extent SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

int Scaled(int value, int to, int from) { return MulDiv(value, to, from); }

}  // namespace

// Everything but the graph and its two bars belongs to the left column.
bool Application::MeasurePanel() {
  RECT client{};
  if (!GetClientRect(panel, &client) || !graphMargins) return false;
  PanelMeasures m;
  m.panel = {client.right - client.left, client.bottom - client.top};
  for (HWND child = GetWindow(panel, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == graph || child == horzScale || child == vertScale) continue;
    const RECT rect = RectInParent(child, panel);
    m.leftColumn.width = std::max<int>(m.leftColumn.width, rect.right);
    m.leftColumn.height = std::max<int>(m.leftColumn.height, rect.bottom);
  }
  m.graphLeft = graphMargins->left;
  m.graphTop = graphMargins->top;
  m.graphRight = graphMargins->right;
  m.graphBottom = graphMargins->bottom;
  m.statusBarHeight = LayOutStatusBar();
  RECT frameRect{0, 0, 0, 0};
  AdjustWindowRectEx(&frameRect, GetWindowLongA(frame, GWL_STYLE), TRUE, GetWindowLongA(frame, GWL_EXSTYLE));
  m.nonClient = {frameRect.right - frameRect.left, frameRect.bottom - frameRect.top};
  panelMeasures = m;
  dpi = WindowDpi(frame);
  return true;
}

// 200 by 150 pixels at 96 DPI, as many more as the DPI has.
Extent Application::MinimumGraph() const { return {MulDiv(200, dpi, 96), MulDiv(150, dpi, 96)}; }

// A normal rectangle, so relative to the work area: its corner, where the whole size is on screen.
RECT Application::DefaultFrameRect() const {
  const Extent size = DefaultFrameSize(*panelMeasures, MinimumGraph(), SizeOf(WorkAreaOrScreen()));
  return {0, 0, size.width, size.height};
}

// The system's own minimum stays when it is the larger.
void Application::LimitFrameSize(MINMAXINFO& limits) const {
  if (!panelMeasures) return;
  const Extent smallest = MinimumFrameSize(*panelMeasures, MinimumGraph(), SizeOf(WorkAreaOrScreen()));
  limits.ptMinTrackSize = {std::max<LONG>(limits.ptMinTrackSize.x, smallest.width),
                           std::max<LONG>(limits.ptMinTrackSize.y, smallest.height)};
}

// The panel's own font, which the dialog made for the current DPI, for the texts outside it.
void Application::MakeTextFont() {
  LOGFONTA font{};
  const auto panelFont = reinterpret_cast<HFONT>(SendMessageA(panel, WM_GETFONT, 0, 0));
  if (!panelFont || !GetObjectA(panelFont, sizeof font, &font)) return;
  SetTextFont(font);
}

// The scale bars paint with it; the status bar and the Key Points list are told.
void Application::SetTextFont(const LOGFONTA& font) {
  textFont.reset(CreateFontIndirectA(&font));
  if (!textFont) return;
  const auto handle = reinterpret_cast<WPARAM>(textFont.get());
  if (statusBar) SendMessageA(statusBar, WM_SETFONT, handle, TRUE);
  if (keyPoints.list) SendMessageA(keyPoints.list, WM_SETFONT, handle, TRUE);
  traceInput.SetFont(textFont.get());
}

// The measured sizes scale with the DPI; the frame takes the system's suggested rectangle.
void Application::DpiChanged(int newDpi, const RECT& suggested) {
  if (newDpi <= 0 || !panelMeasures || !graphMargins) return;
  const int oldDpi = dpi;
  dpi = newDpi;
  for (int* margin : {&graphMargins->left, &graphMargins->top, &graphMargins->right, &graphMargins->bottom})
    *margin = Scaled(*margin, newDpi, oldDpi);
  PanelMeasures& m = *panelMeasures;
  for (int* size : {&m.panel.width, &m.panel.height, &m.leftColumn.width, &m.leftColumn.height,
                    &m.graphLeft, &m.graphTop, &m.graphRight, &m.graphBottom, &m.statusBarHeight,
                    &m.nonClient.width, &m.nonClient.height})
    *size = Scaled(*size, newDpi, oldDpi);
  LOGFONTA font{};
  if (textFont && GetObjectA(textFont.get(), sizeof font, &font)) {
    font.lfHeight = Scaled(font.lfHeight, newDpi, oldDpi);
    SetTextFont(font);
  }
  SetWindowPos(frame, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  SizeChanged();
  RepaintScales();
}

}  // namespace corvane
