/*
 * Builds the console and runs its input line. A frame window holds a dialog, and the dialog holds
 * the history view, the input edit and the button. Create finds these controls and takes the row
 * height from the edit, which Layout and the history view then share. EnterLine hands the typed
 * text to the session, which records it in the history, and then updates the view and tells the
 * application of an assigned variable. The window procedures reach the object through a pointer
 * set in its constructor.
 */
#include "console/win/immediate_window.h"

#include <commctrl.h>

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/window_class.h"
#include "console/history_scroll.h"
#include "immediate_ids.h"
#include "resource_ids.h"

namespace corvane {
namespace {

ImmediateWindow* current = nullptr;

// At 96 DPI: room for the caption, a dozen entries and the input line.
constexpr Extent kDefaultSize{420, 360};

int Height(const RECT& rect) { return rect.bottom - rect.top; }
int Width(const RECT& rect) { return rect.right - rect.left; }

void Place(HWND window, int left, int top, int width, int height) {
  // A window smaller than the strip below the history leaves nothing for some controls.
  SetWindowPos(window, nullptr, left, top, std::max(0, width), std::max(0, height),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Set before Create makes a window, so messages sent during creation already find the console.
ImmediateWindow::ImmediateWindow() { current = this; }

ImmediateWindow::~ImmediateWindow() {
  // Destroying the frame destroys the dialog and controls too. The pointer is cleared afterwards,
  // as messages sent meanwhile still look for the console.
  if (frameWindow) DestroyWindow(frameWindow);
  // A console constructed later may have taken the pointer over, and it must keep it.
  if (current == this) current = nullptr;
}

ImmediateWindow* CurrentImmediateWindow() { return current; }

// A failure part of the way leaves the windows made so far to the destructor.
bool ImmediateWindow::Create() {
  const HINSTANCE instance = GetInstanceHandle();
  const HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  if (!RegisterWindowClass(instance, {"Immediate", ImmediateWindowProc,
                                      LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP_ICON)), white}) ||
      !RegisterWindowClass(instance, {"History", HistoryViewProc, nullptr, white, nullptr, 0, CS_DBLCLKS})) {
    return false;
  }
  // Read before DefaultSize, which scales by it.
  dpi = GetApplication().dpi;
  const Extent size = DefaultSize();
  frameWindow = CreateWindowExA(0, "Immediate", "Corvane: Immediate",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                CW_USEDEFAULT, size.width, size.height, nullptr, nullptr, instance, nullptr);
  if (!frameWindow) return false;
  dialog = CreateDialogParamA(instance, MAKEINTRESOURCE(IDD_IMMEDIATE), frameWindow,
                              ImmediateDialogProc, 0);
  if (!dialog) return false;
  historyControl = GetDlgItem(dialog, IDC_IMMEDIATE_HISTORY);
  inputEdit = GetDlgItem(dialog, IDC_IMMEDIATE_INPUT);
  enterButton = GetDlgItem(dialog, IDC_IMMEDIATE_ENTER);
  if (!historyControl || !inputEdit || !enterButton) return false;
  if (!SetWindowSubclass(inputEdit, InputEditProc, 0, 0)) return false;
  RECT edit;
  GetWindowRect(inputEdit, &edit);
  // Needed before Layout, which places everything by it.
  rowHeight = Height(edit);
  Layout();
  ShowWindow(dialog, SW_SHOW);  // the console itself stays hidden
  return true;
}

void ImmediateWindow::Layout() {
  if (!historyControl || !inputEdit || !enterButton) return;  // sizes arrive during Create
  RECT client;
  RECT button;
  GetClientRect(frameWindow, &client);
  GetWindowRect(enterButton, &button);
  const int h = rowHeight;
  const int bw = Width(button);
  const int bh = Height(button);
  Place(dialog, client.left, client.top, Width(client), Height(client));
  // The strip below the history is one row plus 10 pixels. For a 400 by 300 client, a row of 20
  // and a button of 80 by 24, the history is 270 high, the input is 310 wide at top 275, and the
  // button sits at 315, 273.
  Place(historyControl, client.left, client.top, Width(client), Height(client) - h - 10);
  Place(inputEdit, client.left, client.bottom - 5 - h, Width(client) - bw - 10, h);
  Place(enterButton, client.right - 5 - bw, (client.bottom - h - 10) + (h + 10 - bh) / 2, bw, bh);
}

Extent ImmediateWindow::DefaultSize() const {
  // At 144 DPI, 420 by 360 becomes 630 by 540.
  return {MulDiv(kDefaultSize.width, dpi, 96), MulDiv(kDefaultSize.height, dpi, 96)};
}

// The rows, the input line and the button grow or shrink with the DPI; Layout places them anew.
void ImmediateWindow::DpiChanged(int newDpi, const RECT& suggested) {
  // A zero would become the divisor at the next change.
  if (newDpi <= 0) return;
  rowHeight = MulDiv(rowHeight, newDpi, dpi);
  RECT button;
  GetWindowRect(enterButton, &button);
  SetWindowPos(enterButton, nullptr, 0, 0, MulDiv(Width(button), newDpi, dpi), MulDiv(Height(button), newDpi, dpi),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Changed only now, as the scalings above go from the old DPI to the new. The frame is resized
  // after it, so a WM_SIZE sent by that finds the new sizes.
  dpi = newDpi;
  SetWindowPos(frameWindow, nullptr, suggested.left, suggested.top, Width(suggested), Height(suggested),
               SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
  InvalidateRect(historyControl, nullptr, TRUE);
}

void ImmediateWindow::Show() {
  ShowWindow(frameWindow, SW_SHOW);
  SetMenuCheck(true);
}

void ImmediateWindow::Hide() {
  ShowWindow(frameWindow, SW_HIDE);
  SetMenuCheck(false);
}

// False before Create has made the frame.
bool ImmediateWindow::IsVisible() const { return frameWindow && IsWindowVisible(frameWindow); }

void ImmediateWindow::SetMenuCheck(bool checked) const {
  CheckMenuItem(GetMenu(GetApplication().frame), IDM_IMMEDIATE,
                MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void ImmediateWindow::UseResultFormat(ResultFormat format) {
  if (format == resultFormat_) return;
  resultFormat_ = format;
  // Results are formatted from the stored values at each painting, so a repaint is enough to
  // change the old entries.
  if (historyControl) InvalidateRect(historyControl, nullptr, TRUE);
}

void ImmediateWindow::EnterLine() {
  // Counted before the line runs, to tell a new variable from a changed one below.
  const std::size_t known = variables().names().size();
  std::string assigned;
  try {
    assigned = session_.enterInto(history_, GetFieldText(dialog, IDC_IMMEDIATE_INPUT));
  } catch (const std::bad_alloc&) {
    return;  // out of memory: the line is dropped and the input keeps its text
  }
  SetWindowTextA(inputEdit, "");
  recall_.restart();
  // Follows the new entry's two rows: a view scrolled up by 4 needs 6 to keep its rows, while one
  // at the end stays at 0.
  historyOffset_ = OffsetAfterNewEntry(historyOffset_, history_.size(), HistoryPageRows());
  UpdateHistoryScrollBar();
  PaintHistory();
  // A line assigns one variable at most, so more names mean a new one.
  if (!assigned.empty()) GetApplication().VariableChanged(assigned, variables().names().size() > known);
}

void ImmediateWindow::Recall(bool older) {
  const std::optional<std::string_view> line = older ? recall_.older(history_) : recall_.newer(history_);
  // No line leaves the input alone; an empty line, from Down past the newest, clears it.
  if (!line) return;
  SetWindowTextA(inputEdit, std::string(*line).c_str());
  const auto end = static_cast<WPARAM>(line->size());
  SendMessageA(inputEdit, EM_SETSEL, end, static_cast<LPARAM>(end));  // the caret after the line
}

void ImmediateWindow::ClearInput() {
  SetWindowTextA(inputEdit, "");
  recall_.restart();
}

}  // namespace corvane
