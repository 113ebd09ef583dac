#pragma once
// The calculator console: a top-level window with the history above an input line.
#include <windows.h>

#include <cstddef>
#include <optional>

#include "console/console_session.h"
#include "console/history.h"
#include "console/line_recall.h"
#include "settings/frame_size_rules.h"

namespace corvane {

class ImmediateWindow {
 public:
  // Becomes the console that the window and dialog procedures reach.
  ImmediateWindow();
  ~ImmediateWindow();
  ImmediateWindow(const ImmediateWindow&) = delete;
  ImmediateWindow& operator=(const ImmediateWindow&) = delete;

  // Registers the classes and builds the window hidden, with no owner; false on any failure.
  bool Create();
  void Layout();
  // The window's size at first start, for the DPI it was made for.
  Extent DefaultSize() const;
  // A new DPI (the window moved to another monitor): the suggested rectangle, rows of the new height.
  void DpiChanged(int newDpi, const RECT& suggested);
  void Show();
  void Hide();
  bool IsVisible() const;
  void EnterLine();
  // Up (older) and Down in the input line: the lines entered before, newest first.
  void Recall(bool older);
  // Esc: an empty input, and the next Up starts from the newest line again.
  void ClearInput();
  void PaintHistory();
  // The angle unit of the lines entered from now on; the variables stay.
  void UseAngleUnit(AngleUnit unit) { session_.setAngleUnit(unit); }
  // How every line's result shows, those entered before too.
  void UseResultFormat(ResultFormat format);
  ResultFormat resultFormat() const { return resultFormat_; }
  // The equations its lines may call: the graph's, as last plotted.
  void UseEquations(const EquationReferences& references) { session_.setReferences(references); }
  // The variables its lines assign, which the equations share.
  SharedVariables& variables() { return session_.variables(); }

  // The history view: scrolled by rows (up for positive ones) or to a scroll bar position, an
  // entry chosen by a click at pixel row y, copied, or put into the input for another go.
  void ScrollHistory(long long rows);
  void ScrollHistoryTo(long long position);
  void ScrollHistoryToEnd(bool end);
  int HistoryPageRows() const;
  void UpdateHistoryScrollBar();
  void ChooseEntryAt(int y);
  void CopyChosenEntry() const;
  void ReuseEntryAt(int y);

  HWND frameWindow = nullptr;
  HWND dialog = nullptr;
  HWND historyControl = nullptr;
  HWND inputEdit = nullptr;
  HWND enterButton = nullptr;
  int rowHeight = 0;  // the input edit's height, which is also one history row
  int dpi = 96;       // the sizes above are made for it

 private:
  void SetMenuCheck(bool checked) const;

  // The entry at pixel row y of the history view, as a position from the oldest.
  std::optional<std::size_t> PositionAt(int y) const;

  ConsoleSession session_;  // variables live as long as the console
  ResultFormat resultFormat_ = ResultFormat::SixDecimals;
  History history_;
  LineRecall recall_;
  std::size_t historyOffset_ = 0;           // rows scrolled up from the history's end
  std::optional<std::size_t> chosenEntry_;  // from the oldest, so new lines do not move it
};

// The console constructed last and not yet destroyed; null when there is none.
ImmediateWindow* CurrentImmediateWindow();

LRESULT CALLBACK ImmediateWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ImmediateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK InputEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR subclassId, DWORD_PTR);
LRESULT CALLBACK HistoryViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace corvane
