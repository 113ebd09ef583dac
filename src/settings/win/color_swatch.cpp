/*
 * Implements the swatch as a small window class whose only state is the colour in its window data.
 * Mouse and key handlers lead to one routine that opens the colour picker, stores the choice and
 * asks for a repaint; painting reads the same stored colour back. The message table ties the
 * handlers to the window procedure that RegisterSwatchClass registers, so the class has to be
 * registered before a dialog holding swatches is created.
 */
#include "settings/win/color_swatch.h"

#include "app/win/application.h"
#include "app/win/message_table.h"
#include "app/win/paint_scope.h"
#include "app/win/window_class.h"

namespace corvane {
namespace {

constexpr int kSwatchWindowBytes = 8;
constexpr int kSwatchColorOffset = 0;
constexpr DWORD kPickerFlags = CC_RGBINIT | CC_FULLOPEN | CC_SOLIDCOLOR | CC_ANYCOLOR;

// Shared by every picker a swatch opens, so the user's custom colours last for the run.
COLORREF customColors[16] = {};

// The focus rectangle sits inside a white frame, so it shows on every colour.
void PaintSwatch(HWND swatch) {
  const PaintScope paint(swatch);
  RECT client;
  GetClientRect(swatch, &client);
  // GDI wants 0x00BBGGRR while the swatch keeps 0x00RRGGBB, so a stored 0x00FF8000 is painted as
  // 0x000080FF.
  if (HBRUSH brush = CreateSolidBrush(SwapRedBlue(GetSwatchColor(swatch)))) {
    FillRect(paint.dc(), &client, brush);
    DeleteObject(brush);
  }
  if (GetFocus() != swatch) return;
  RECT frame = client;
  InflateRect(&frame, -1, -1);
  FrameRect(paint.dc(), &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  InflateRect(&frame, -1, -1);
  DrawFocusRect(paint.dc(), &frame);
}

void PickSwatchColor(HWND swatch) {
  CHOOSECOLORA choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = swatch;
  choice.rgbResult = SwapRedBlue(GetSwatchColor(swatch));
  choice.lpCustColors = customColors;
  choice.Flags = kPickerFlags;
  // On Cancel or failure the stored colour stays as it was.
  if (!ChooseColorA(&choice)) return;
  const COLORREF chosen = choice.rgbResult;
  SetSwatchColor(swatch, MakePixel(GetRValue(chosen), GetGValue(chosen), GetBValue(chosen)));
  // SetSwatchColor only stores, so the repaint is asked for here; no erase is needed because
  // PaintSwatch fills the whole client area.
  InvalidateRect(swatch, nullptr, FALSE);
}

LRESULT OnPaint(HWND swatch, WPARAM, LPARAM) {
  PaintSwatch(swatch);
  return 0;
}

LRESULT OnLeftButtonDown(HWND swatch, WPARAM, LPARAM) {
  SetFocus(swatch);
  PickSwatchColor(swatch);
  return 0;
}

bool IsPickKey(WPARAM key) { return key == VK_SPACE || key == VK_RETURN; }

// Space and Enter are the swatch's, not the dialog's (whose Enter would press OK).
LRESULT OnGetDlgCode(HWND, WPARAM wParam, LPARAM) {
  return IsPickKey(wParam) ? DLGC_WANTMESSAGE : 0;
}

LRESULT OnKeyDown(HWND swatch, WPARAM wParam, LPARAM lParam) {
  // Bit 30 tells that the key was already down. Holding Space opens the picker on the first
  // message only; the repeats have the bit set.
  const bool firstPress = (lParam & (1 << 30)) == 0;  // not the key's auto-repeat
  if (IsPickKey(wParam) && firstPress) PickSwatchColor(swatch);
  return 0;
}

LRESULT OnFocusChange(HWND swatch, WPARAM, LPARAM) {
  // PaintSwatch draws the focus frame only for the focused swatch, so both gaining and losing
  // focus need a repaint.
  InvalidateRect(swatch, nullptr, FALSE);
  return 0;
}

constexpr MessageRow kSwatchRows[] = {
    {WM_PAINT, OnPaint},
    {WM_LBUTTONDOWN, OnLeftButtonDown},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_KEYDOWN, OnKeyDown},
    {WM_SETFOCUS, OnFocusChange},
    {WM_KILLFOCUS, OnFocusChange},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
    {WM_CLOSE, IgnoreMessage},
};

}  // namespace

void SetSwatchColor(HWND swatch, Pixel color) {
  SetWindowLongA(swatch, kSwatchColorOffset, static_cast<LONG>(color));
}

Pixel GetSwatchColor(HWND swatch) {
  return static_cast<Pixel>(GetWindowLongA(swatch, kSwatchColorOffset));
}

bool Application::RegisterSwatchClass() {
  return RegisterWindowClass(GetInstanceHandle(),
                             {kSwatchClassName, ColorSwatchProc, nullptr, nullptr, nullptr,
                              kSwatchWindowBytes});
}

LRESULT CALLBACK Application::ColorSwatchProc(HWND swatch, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kSwatchRows, swatch, message, wParam, lParam);
}

}  // namespace corvane
