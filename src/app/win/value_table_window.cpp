/*
 * Shows the curves' values in a virtual list: the control holds no cell texts and asks for them
 * through WM_NOTIFY, Cell answers from cache_, and CacheRows fills that from table_ with the
 * chosen start and step. Refresh makes a new table_ from the graph. A change of the table, the
 * start or the step must set cacheCount_ to 0 and invalidate the list, or old numbers stay on
 * show. Until a first Refresh while the window is visible there is no table_, and typing, copying
 * and saving do nothing.
 */
#include "app/win/value_table_window.h"

#include <commctrl.h>
#include <algorithm>
#include <cstdio>

#include "app/win/application.h"
#include "app/win/clipboard_text.h"
#include "app/win/fields.h"
#include "app/win/list_view_notify.h"
#include "app/win/message_table.h"
#include "app/win/tool_window_place.h"
#include "document/document_messages.h"
#include "document/win/document_dialogs.h"
#include "graph/atomic_file.h"
#include "graph/graph.h"
#include "value_table_ids.h"

namespace corvane {
namespace {

constexpr int kColumnWidth = 90;     // at 96 DPI
constexpr std::size_t kBatch = 128;  // rows computed at a time for the list
// Pairs of label and pattern, each ended by a zero; the literal's own terminator adds the second
// zero that ends the list.
constexpr char kCsvFilters[] = "CSV files (*.csv)\0*.csv\0";

ValueTableWindow& Window() { return GetApplication().valueTable; }

LRESULT OnInitDialog(HWND, WPARAM, LPARAM) { return TRUE; }

LRESULT OnSize(HWND, WPARAM, LPARAM) {
  Window().Layout();
  return TRUE;
}

// The keyboard goes through the dialog manager while the window is active.
LRESULT OnActivate(HWND window, WPARAM wParam, LPARAM) {
  GetApplication().activeDialog = LOWORD(wParam) != WA_INACTIVE ? window : nullptr;
  return FALSE;
}

LRESULT OnCommand(HWND, WPARAM wParam, LPARAM) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  switch (id) {
    case IDC_TABLE_START:
    case IDC_TABLE_STEP:
      // EN_CHANGE comes for texts set by the program too; FieldChanged tells them apart by
      // writingFields_.
      if (code == EN_CHANGE) Window().FieldChanged(id);
      break;
    case IDC_TABLE_FOLLOW:
      if (code == BN_CLICKED) Window().FollowClicked(GetApplication().graphState);
      break;
    case IDC_TABLE_SAVE_CSV:
      if (code == BN_CLICKED) Window().SaveAsCsv();
      break;
    case IDCANCEL:  // Esc and the close box hide the window, as the menu item does
      // Toggling a hidden window would show it, hence the test. Going through the application
      // keeps the menu's check mark right.
      if (Window().IsVisible()) GetApplication().ToggleValueTable();
      break;
  }
  return TRUE;
}

LRESULT OnListNotify(const NMHDR& header, LPARAM lParam) {
  if (AnswerCellText(header, lParam, [](int row, int column) { return Window().Cell(row, column); })) return 0;
  if (IsCopyKey(header, lParam)) Window().CopySelectedRows();
  if (header.code == LVN_ODCACHEHINT) {
    const auto& hint = *reinterpret_cast<NMLVCACHEHINT*>(lParam);
    // The list sends this hint before it asks for the cells of a range, so the range is computed
    // in one go.
    Window().CacheRows(hint.iFrom, hint.iTo);
  }
  return 0;
}

LRESULT OnNotify(HWND, WPARAM, LPARAM lParam) {
  const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
  return header.hwndFrom == Window().list ? OnListNotify(header, lParam) : 0;
}

constexpr MessageRow kRows[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_SIZE, OnSize},
    {WM_ACTIVATE, OnActivate},
    {WM_COMMAND, OnCommand},
    {WM_NOTIFY, OnNotify},
};

INT_PTR CALLBACK ValueTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kRows, window, message, wParam, lParam);
}

Extent WindowSize(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

bool ValueTableWindow::Create(HINSTANCE instance, HWND owner) {
  window = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_VALUE_TABLE), owner, ValueTableProc, 0);
  if (!window) return false;
  list = GetDlgItem(window, IDC_TABLE_LIST);
  if (!list) return false;
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  // Once: the count never changes, and setting it again costs a replot far more than the rows do.
  SendMessageA(list, LVM_SETITEMCOUNT, kValueTableRows, LVSICF_NOSCROLL);
  Layout();
  return true;
}

bool ValueTableWindow::IsVisible() const { return window && IsWindowVisible(window); }

void ValueTableWindow::Show(const Application& app) {
  PlaceToolWindow(app, window, WindowSize(window));
  // Shown before it is refreshed, because Refresh returns at once while the window is hidden.
  ShowWindow(window, SW_SHOWNA);
  Refresh(app.graphState);
}

void ValueTableWindow::Hide() { ShowWindow(window, SW_HIDE); }

void ValueTableWindow::Refresh(const Graph& graph) {
  if (!IsVisible()) return;
  // A rectangular view from -10 to 10 gives a start of -10 and hands FollowStep a width of 20; the
  // other modes use the range of t.
  if (choice.followView) {
    const bool rectangular = graph.options.graphMode == GraphMode::Rectangular;
    choice.start = rectangular ? graph.xMin : graph.tStart;
    choice.step = FollowStep(rectangular ? graph.xMax - graph.xMin : graph.tStop - graph.tStart);
  }
  // The new table comes before SetColumns, which reads its headers. Emptying the cache matters
  // too: its rows belong to the old table, which may have had another number of columns.
  table_ = std::make_unique<ValueTable>(graph);
  cacheCount_ = 0;
  ShowChoice();
  SetColumns();
  InvalidateRect(list, nullptr, FALSE);
}

// The fields and the check box as the choice holds them.
void ValueTableWindow::ShowChoice() {
  // Setting a field's text sends EN_CHANGE before the call returns. Without this flag FieldChanged
  // would take it for typing and end Follow view.
  writingFields_ = true;
  for (const auto& [id, value] : {std::pair{IDC_TABLE_START, choice.start}, std::pair{IDC_TABLE_STEP, choice.step}}) {
    // In the table's own digits, which show a step of 5e-08 as it is; a field that already reads
    // the number keeps its text.
    if (GetFieldNumber(window, id) != value) SetDlgItemTextA(window, id, TableCellText(value).c_str());
  }
  CheckDlgButton(window, IDC_TABLE_FOLLOW, choice.followView ? BST_CHECKED : BST_UNCHECKED);
  writingFields_ = false;
}

void ValueTableWindow::SetColumns() {
  // Unchanged headers leave the columns alone, with the widths they have now.
  if (table_->headers() == shownHeaders_) return;
  // Deleting column 0 moves the next one into its place; the message fails, and the loop ends,
  // when none is left.
  while (SendMessageA(list, LVM_DELETECOLUMN, 0, 0)) {
  }
  const int width = MulDiv(kColumnWidth, GetApplication().dpi, 96);
  for (std::size_t column = 0; column < table_->headers().size(); ++column) {
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
    info.fmt = LVCFMT_RIGHT;
    info.pszText = const_cast<char*>(table_->headers()[column].c_str());
    info.cx = width;
    // The list sends this index back when it asks for a cell, so it must be the column's index in
    // table_.
    info.iSubItem = static_cast<int>(column);
    SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
  }
  shownHeaders_ = table_->headers();
}

// The row of fields keeps its place; the list fills the rest with the same margin.
void ValueTableWindow::Layout() const {
  // WM_SIZE can come while the dialog is still being made, before list is set.
  if (!list) return;
  RECT client{}, listRect{};
  GetClientRect(window, &client);
  GetWindowRect(list, &listRect);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&listRect), 2);
  // The gap at the left serves at the right and the bottom as well: with a margin of 7, a client
  // width of 400 gives a list 386 wide. In a very small window the size stops at 0.
  const int margin = listRect.left;
  SetWindowPos(list, nullptr, 0, 0, std::max<int>(0, client.right - 2 * margin),
               std::max<int>(0, client.bottom - listRect.top - margin), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

// A number typed into Start or Step takes effect at once and ends Follow view; a text that is no
// number leaves the table as it was.
void ValueTableWindow::FieldChanged(int id) {
  if (writingFields_ || !table_) return;
  const std::optional<double> value = GetFieldNumber(window, id);
  if (!value) return;
  (id == IDC_TABLE_START ? choice.start : choice.step) = *value;
  choice.followView = false;
  CheckDlgButton(window, IDC_TABLE_FOLLOW, BST_UNCHECKED);
  // The cached numbers were computed with the old start and step. The curves have not changed, so
  // table_ itself stays.
  cacheCount_ = 0;
  InvalidateRect(list, nullptr, FALSE);
}

void ValueTableWindow::FollowClicked(const Graph& graph) {
  choice.followView = IsDlgButtonChecked(window, IDC_TABLE_FOLLOW) == BST_CHECKED;
  // Clearing the box keeps the start and step last followed, since Refresh replaces them only
  // while it is checked.
  Refresh(graph);
}

void ValueTableWindow::CacheRows(int first, int last) {
  if (!table_ || first < 0 || last < first) return;
  const auto from = static_cast<std::size_t>(first);
  // Widened to a batch, then cut at the table's end: a request for row 300 alone computes rows 300
  // to 427 if the table reaches that far.
  const std::size_t count = std::min<std::size_t>(std::max<std::size_t>(last - first + 1, kBatch), kValueTableRows - from);
  // The whole widened batch has to be in the cache to be skipped. With rows 0 to 127 held, a
  // request starting at row 10 computes rows 10 to 137 in a longer table.
  if (from >= cacheFirst_ && from + count <= cacheFirst_ + cacheCount_) return;
  table_->Rows(choice.start, choice.step, from, count, cache_);
  cacheFirst_ = from;
  cacheCount_ = count;
}

std::string ValueTableWindow::Cell(int row, int column) {
  if (!table_ || row < 0 || static_cast<std::size_t>(row) >= kValueTableRows || column < 0 ||
      static_cast<std::size_t>(column) >= table_->columns())
    return "";
  const auto at = static_cast<std::size_t>(row);
  // On a miss the batch starts at this row, which keeps the subtraction below from going under
  // zero.
  if (at < cacheFirst_ || at >= cacheFirst_ + cacheCount_) CacheRows(row, row);
  // The cache holds row after row: with cacheFirst_ 100 and three columns, row 102, column 1 is at
  // 2 * 3 + 1 = 7.
  return TableCellText(cache_[(at - cacheFirst_) * table_->columns() + static_cast<std::size_t>(column)]);
}

std::vector<std::size_t> ValueTableWindow::SelectedRows() const {
  std::vector<std::size_t> rows;
  // The search starts after the row it is given, so -1 includes row 0; the rows come in ascending
  // order until the list answers -1.
  for (int row = -1; (row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
    rows.push_back(static_cast<std::size_t>(row));
  return rows;
}

void ValueTableWindow::CopySelectedRows() {
  if (!table_) return;
  const std::vector<std::size_t> rows = SelectedRows();
  PutTextOnClipboard(window, TableText(*table_, choice.start, choice.step, rows, kTableCopyFormat));
}

// Every row of the table, written whole or not at all.
void ValueTableWindow::SaveAsCsv() {
  if (!table_) return;
  const std::optional<std::string> name = ChooseFileToSave(window, kCsvFilters, "csv");
  if (!name) return;
  std::vector<std::size_t> rows(kValueTableRows);
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
  // Built from table_ with the start and step in force, not from cache_, which holds only a part
  // of the rows.
  const std::string text = TableText(*table_, choice.start, choice.step, rows, kTableCsvFormat);
  const bool written = WriteFileWhole(*name, [&](std::FILE* file) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
  });
  if (!written) MessageBoxA(window, SaveFailureText(*name).c_str(), "Error", MB_OK | MB_ICONERROR);
}

}  // namespace corvane
