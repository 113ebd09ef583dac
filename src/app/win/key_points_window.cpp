/*
 * Lists the key points of the plotted curves in a tool window whose list view stores no text and
 * asks for each cell by notification. Refresh rebuilds rows_, and the cell texts, the copied rows
 * and the point behind a row are all read from there. The message handlers reach the one window
 * object through the application and pass the work to its methods. A double-click or Enter on a
 * row that has a point starts the trace there.
 */
#include "app/win/key_points_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "app/win/application.h"
#include "app/win/clipboard_text.h"
#include "app/win/list_view_notify.h"
#include "app/win/message_table.h"
#include "app/win/tool_window_place.h"
#include "app/win/window_class.h"
#include "graph/key_points.h"

namespace corvane {
namespace {

constexpr const char* kClassName = "KeyPoints";
constexpr const char* kTitle = "Key Points";
constexpr int kListId = 1;
// At 96 DPI.
constexpr int kWindowSide = 400;
// Together 380 of the window's 400, at 96 DPI.
constexpr int kColumnWidths[] = {70, 90, 110, 110};
constexpr int kCellPadding = 12;  // the list view's margins around a cell's text

KeyPointsWindow& Window() { return GetApplication().keyPoints; }

void StartTraceAtRow(int row) {
  if (const KeyPoint* point = Window().PointOfRow(row)) GetApplication().StartTraceOn(*point);
}

// The keys go to the list whenever the window has them.
LRESULT OnSetFocus(HWND, WPARAM, LPARAM) {
  SetFocus(Window().list);
  return 0;
}

LRESULT OnSize(HWND, WPARAM, LPARAM) {
  Window().FitList();
  return 0;
}

LRESULT OnDpiChanged(HWND, WPARAM wParam, LPARAM lParam) {
  Window().DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
  return 0;
}

// The close box hides the window, as the menu item does.
LRESULT OnClose(HWND, WPARAM, LPARAM) {
  // Going through the toggle also clears the menu's check mark, and the window is kept for the
  // next Show.
  GetApplication().ToggleKeyPoints();
  return 0;
}

LRESULT OnListNotify(const NMHDR& header, LPARAM lParam) {
  if (AnswerCellText(header, lParam, [](int row, int column) { return Window().Cell(row, column); })) return 0;
  if (IsCopyKey(header, lParam)) Window().CopySelectedRows();
  // iItem is -1 when the double-click missed the rows; PointOfRow turns that into no point.
  if (header.code == NM_DBLCLK) StartTraceAtRow(reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem);
  // NM_RETURN names no row, so the focused one is looked up; without one the answer is -1 and
  // nothing starts.
  if (header.code == NM_RETURN)
    StartTraceAtRow(static_cast<int>(SendMessageA(header.hwndFrom, LVM_GETNEXTITEM, -1, LVNI_FOCUSED)));
  return 0;
}

LRESULT OnNotify(HWND, WPARAM, LPARAM lParam) {
  const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
  return header.hwndFrom == Window().list ? OnListNotify(header, lParam) : 0;
}

constexpr MessageRow kRows[] = {
    {WM_SIZE, OnSize},
    {WM_SETFOCUS, OnSetFocus},
    {WM_CLOSE, OnClose},
    {WM_NOTIFY, OnNotify},
    {WM_DPICHANGED, OnDpiChanged},
    {WM_CREATE, IgnoreMessage},
    {WM_DESTROY, IgnoreMessage},
};

void AddColumns(HWND list, int dpi) {
  for (int column = 0; column < 4; ++column) {
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    // The field is not const because the same structure also serves for reading a column;
    // inserting only reads the text.
    info.pszText = const_cast<char*>(kKeyPointColumns[column]);
    // At 144 DPI a width of 70 becomes 105.
    info.cx = MulDiv(kColumnWidths[column], dpi, 96);
    info.iSubItem = column;
    SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
  }
}

}  // namespace

bool KeyPointsWindow::Create(HINSTANCE instance, HWND owner, int dpi, HFONT font) {
  if (!RegisterWindowClass(instance, {kClassName, KeyPointsWindowProc, nullptr,
                                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)}))
    return false;
  window = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           CW_USEDEFAULT, CW_USEDEFAULT, MulDiv(kWindowSide, dpi, 96), MulDiv(kWindowSide, dpi, 96),
                           owner, nullptr, instance, nullptr);
  if (!window) return false;
  // LVS_OWNERDATA makes the list keep only a row count, which is why Refresh sets a count and adds
  // no items.
  list = CreateWindowExA(0, WC_LISTVIEWA, "",
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS,
                         0, 0, 0, 0, window, reinterpret_cast<HMENU>(kListId), instance, nullptr);
  if (!list) return false;
  if (font) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  dpi_ = dpi;
  AddColumns(list, dpi);
  // The list was created with no size, so it gets the client area here.
  FitList();
  return true;
}

// Also false before Create has made the window, which lets Refresh return early then.
bool KeyPointsWindow::IsVisible() const { return window && IsWindowVisible(window); }

// As tall as the frame, where the tool-window rule finds it room.
void KeyPointsWindow::Show(const Graph& graph) {
  ShowToolWindowBesideFrame(GetApplication(), window);
  // Refresh does nothing for a hidden window, so it has to follow the call that shows it.
  Refresh(graph);
}

void KeyPointsWindow::Hide() { ShowWindow(window, SW_HIDE); }

// The columns grow or shrink with the DPI; the window takes the system's suggested rectangle.
void KeyPointsWindow::DpiChanged(int newDpi, const RECT& suggested) {
  // dpi_ is the divisor at the next change, so a zero must not get into it.
  if (newDpi <= 0) return;
  for (int column = 0; column < 4; ++column) {
    const auto width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0));
    // Scales the present width, not the one in the table, so columns the user dragged keep their
    // proportion: 90 at 96 DPI becomes 135 at 144. dpi_ must still be the old value here.
    SendMessageA(list, LVM_SETCOLUMNWIDTH, column, MulDiv(width, newDpi, dpi_));
  }
  dpi_ = newDpi;
  SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // Replaces the first column's scaled width with one measured from its texts.
  FitFirstColumn();
}

void KeyPointsWindow::Refresh(const Graph& graph) {
  if (!IsVisible()) return;
  // The new rows must be in place before the count changes, since the list may then ask for cells
  // by the new numbers.
  rows_ = KeyPointRows(graph, FindKeyPoints(graph));
  FitFirstColumn();
  SendMessageA(list, LVM_SETITEMCOUNT, rows_.size(), 0);
  // The same row numbers may now stand for other texts; redrawing makes the list ask for them
  // again.
  InvalidateRect(list, nullptr, FALSE);
}

void KeyPointsWindow::FitList() const {
  RECT client{};
  GetClientRect(window, &client);
  SetWindowPos(list, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The row that only says something (in the curve modes) has its text in the first column, which
// widens to show it whole.
void KeyPointsWindow::FitFirstColumn() const {
  // Starting from the base width lets the column shrink again once a long text is gone. At 96 DPI
  // a text of 100 pixels gives 112, while one of 40 gives 52 and the column stays at 70.
  int width = MulDiv(kColumnWidths[0], dpi_, 96);
  for (const KeyPointRow& row : rows_) {
    const int text = static_cast<int>(
        SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(row.cells[0].c_str())));
    width = std::max(width, text + MulDiv(kCellPadding, dpi_, 96));
  }
  SendMessageA(list, LVM_SETCOLUMNWIDTH, 0, width);
}

// The pointer leads into rows_, so it holds only until the next Refresh.
const KeyPoint* KeyPointsWindow::PointOfRow(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() || !rows_[row].point) return nullptr;
  return &*rows_[row].point;
}

const std::string& KeyPointsWindow::Cell(int row, int column) const {
  // Static, so that the reference returned for a cell out of range stays valid after the call.
  static const std::string kNothing;
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() || column < 0 || column >= 4) return kNothing;
  return rows_[row].cells[column];
}

void KeyPointsWindow::CopySelectedRows() const {
  std::vector<int> chosen;
  // Starting at -1 includes row 0. Each search goes on after the row last found, so the rows come
  // in list order, and -1 ends the loop.
  for (int row = -1; (row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
    chosen.push_back(row);
  PutTextOnClipboard(window, KeyPointsCopyText(rows_, chosen));
}

LRESULT CALLBACK KeyPointsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallMessageTable(kRows, window, message, wParam, lParam);
}

}  // namespace corvane
