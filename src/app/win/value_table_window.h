#pragma once
// The modeless "Table of Values" window beside the frame: Start and Step, Follow view, Save as
// CSV, and a virtual report list of kValueTableRows rows whose cells are computed when the list
// shows them, a batch of rows at a time. Refreshed on every replot while it shows.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "graph/value_table.h"

namespace corvane {

class Application;
class Graph;

// What the user chose, kept between runs.
struct TableChoice {
  double start = -10;
  double step = 1;
  bool followView = true;  // start at the view's left end, step a round twentieth of its width
};

class ValueTableWindow {
 public:
  // Builds the window hidden, owned by owner; false on failure.
  bool Create(HINSTANCE instance, HWND owner);
  bool IsVisible() const;
  // Beside the frame, refreshed, then shown.
  void Show(const Application& app);
  void Hide();
  // The curves again (and with Follow view the view's start and step); nothing while hidden.
  void Refresh(const Graph& graph);

  // For the dialog procedure.
  void Layout() const;
  void FieldChanged(int id);
  void FollowClicked(const Graph& graph);
  void SaveAsCsv();
  void CopySelectedRows();
  // The text of a cell the list asks for; rows around it are computed when it is not at hand.
  std::string Cell(int row, int column);
  void CacheRows(int first, int last);

  TableChoice choice;
  HWND window = nullptr;
  HWND list = nullptr;

 private:
  void ShowChoice();
  void SetColumns();
  std::vector<std::size_t> SelectedRows() const;

  std::unique_ptr<ValueTable> table_;
  std::vector<std::string> shownHeaders_;
  std::size_t cacheFirst_ = 0, cacheCount_ = 0;
  std::vector<double> cache_;
  bool writingFields_ = false;  // the fields change from here, not from the user
};

}  // namespace corvane
