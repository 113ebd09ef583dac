#pragma once
// The modeless "Key Points" window beside the frame: a report list view of the key points of the
// plotted curves, refreshed on every replot while it shows.
#include <windows.h>

#include <vector>

#include "graph/key_point_rows.h"

namespace corvane {

class Graph;

class KeyPointsWindow {
 public:
  // Registers the class and builds the window hidden, owned by the frame, sized for dpi, the list
  // in font (its own without one); false on any failure.
  bool Create(HINSTANCE instance, HWND owner, int dpi, HFONT font);
  bool IsVisible() const;
  // Beside the owner, refreshed from graph, then shown.
  void Show(const Graph& graph);
  void Hide();
  // A new DPI (the window moved to another monitor): the suggested rectangle, columns to match.
  void DpiChanged(int newDpi, const RECT& suggested);
  // Finds the key points again and shows them (nothing while the window is hidden).
  void Refresh(const Graph& graph);

  // For the window procedure.
  void FitList() const;
  // The row that a double-click or Enter chose, when it is a point.
  const KeyPoint* PointOfRow(int row) const;
  void CopySelectedRows() const;
  // The text of a cell the list view asks for (it keeps none itself).
  const std::string& Cell(int row, int column) const;

  HWND window = nullptr;
  HWND list = nullptr;

 private:
  void FitFirstColumn() const;

  std::vector<KeyPointRow> rows_;
  int dpi_ = 96;  // the window's sizes are made for it
};

LRESULT CALLBACK KeyPointsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace corvane
