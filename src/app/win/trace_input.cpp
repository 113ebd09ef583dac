/*
 * Turns a plain edit control laid over the graph into a one-line prompt. TraceInputProc looks each
 * message up in kRows and passes what the table does not take to the procedure saved in editProc.
 * Enter reads Position and hands the number to Application::TraceTo. Create has to succeed before
 * Open, which uses the control without checking it.
 */
#include "app/win/trace_input.h"

#include <string>

#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/message_table.h"
#include "text/field_rules.h"

namespace corvane {
namespace {

constexpr int kMargin = 4;            // from the graph's corner, at 96 DPI
constexpr const char* kWidest = "-8.888888888888888e-888";  // as wide as a long number

TraceInput& Input() { return GetApplication().traceInput; }

// Enter and Esc come to the line, not to the panel's default button or its cancel.
LRESULT OnGetDlgCode(HWND, WPARAM, LPARAM) { return DLGC_WANTALLKEYS; }

LRESULT OnKeyDown(HWND edit, WPARAM wParam, LPARAM lParam) {
  if (wParam == VK_ESCAPE) {
    Input().Close();
    return 0;
  }
  if (wParam != VK_RETURN) return CallWindowProcA(Input().editProc, edit, WM_KEYDOWN, wParam, lParam);
  if (const std::optional<double> position = Input().Position()) {
    // The number is already read, so the line can close first; the graph has the keys again when
    // the cursor moves.
    Input().Close();
    GetApplication().TraceTo(*position);
  } else {
    // A text that gives no number leaves the line open and selected whole, so the next character
    // typed replaces it.
    MessageBeep(MB_ICONWARNING);
    SendMessageA(edit, EM_SETSEL, 0, -1);
  }
  return 0;
}

// Enter and Esc also arrive as characters, which the edit would beep at.
LRESULT OnChar(HWND edit, WPARAM wParam, LPARAM lParam) {
  if (wParam == '\r' || wParam == '\x1b') return 0;
  return CallWindowProcA(Input().editProc, edit, WM_CHAR, wParam, lParam);
}

LRESULT OnKillFocus(HWND edit, WPARAM wParam, LPARAM lParam) {
  // The edit finishes its own focus handling, its caret included, before it is hidden.
  const LRESULT result = CallWindowProcA(Input().editProc, edit, WM_KILLFOCUS, wParam, lParam);
  ShowWindow(edit, SW_HIDE);
  return result;
}

constexpr MessageRow kRows[] = {
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_KEYDOWN, OnKeyDown},
    {WM_CHAR, OnChar},
    {WM_KILLFOCUS, OnKillFocus},
};

LRESULT CALLBACK TraceInputProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const MessageRow* row = FindMessageRow(kRows, message)) return row->handler(edit, wParam, lParam);
  return CallWindowProcA(Input().editProc, edit, message, wParam, lParam);
}

}  // namespace

bool TraceInput::Create(HINSTANCE instance, HWND graph, HFONT font) {
  // The graph's own painting leaves the line alone.
  SetWindowLongPtrA(graph, GWL_STYLE, GetWindowLongPtrA(graph, GWL_STYLE) | WS_CLIPCHILDREN);
  edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 0, 0, graph, nullptr,
                         instance, nullptr);
  if (!edit) return false;
  // The swap returns the procedure that was there, which must be kept: without it the edit could
  // neither paint nor take text.
  editProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TraceInputProc)));
  SetFont(font);
  return editProc != nullptr;
}

bool TraceInput::IsOpen() const { return edit && IsWindowVisible(edit); }

bool TraceInput::Opens(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',' || c == '=';
}

void TraceInput::Open(char first) {
  const char text[2] = {first, '\0'};
  SetWindowTextA(edit, text);
  Fit();
  ShowWindow(edit, SW_SHOW);
  SetFocus(edit);
  // An empty selection after the first character. With the caret left at 0, typing 2 and then 5
  // would read 52.
  SendMessageA(edit, EM_SETSEL, 1, 1);
}

void TraceInput::Close() {
  if (!IsOpen()) return;
  HWND graph = GetParent(edit);
  ShowWindow(edit, SW_HIDE);
  // A focus that has already gone elsewhere is not pulled back to the graph.
  if (GetFocus() == edit) SetFocus(graph);
}

void TraceInput::SetFont(HFONT font) {
  if (edit && font) SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

std::optional<double> TraceInput::Position() const {
  std::string text = GetEditText(edit);
  const std::size_t first = text.find_first_not_of(" \t");
  // Only a leading "=" goes: "  =2" has it at index 2, so three characters are erased and "2" is
  // left.
  if (first != std::string::npos && text[first] == '=') text.erase(0, first + 1);
  return RangeFieldNumber(text, UserDecimalSeparator());
}

// As wide as a long number and as high as a line of the font, at the graph's top left.
void TraceInput::Fit() const {
  HDC dc = GetDC(edit);
  const auto font = reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0));
  // A fresh DC does not carry the control's font, so it is selected for measuring and taken out
  // again before the DC is released.
  const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
  SIZE size{};
  GetTextExtentPoint32A(dc, kWidest, lstrlenA(kWidest), &size);
  if (previous) SelectObject(dc, previous);
  ReleaseDC(edit, dc);
  const int dpi = GetApplication().dpi;
  // With an edge of 2 pixels at 96 DPI this is 2 * 2 + 4 = 8.
  const int border = 2 * GetSystemMetrics(SM_CXEDGE) + MulDiv(4, dpi, 96);
  SetWindowPos(edit, HWND_TOP, MulDiv(kMargin, dpi, 96), MulDiv(kMargin, dpi, 96), size.cx + border, size.cy + border,
               SWP_NOACTIVATE);
}

}  // namespace corvane
