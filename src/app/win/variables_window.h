#pragma once
// The modeless "Variables" window beside the frame: a row per shared variable and per name the
// equations read that nothing defines yet, in name order. A row shows the value (or "not
// defined"), a slider between Min and Max that sets the value as it moves, the two ends, and
// Play, which sweeps the value to and fro until pressed again.
#include <windows.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "graph/variable_rows.h"

namespace corvane {

// Row i (from 0) has the controls kVariableRowFirstId + kVariableRowIdStep * i + its part.
constexpr int kVariableRowFirstId = 1200;
constexpr int kVariableRowIdStep = 10;
enum class RowPart : int { Value = 0, Slider = 1, Min = 2, Max = 3, Play = 4, Name = 5 };
constexpr int kRowParts = 6;

class VariablesWindow {
 public:
  // Builds the window hidden, owned by owner; the rows set and read shared. False on failure.
  bool Create(HINSTANCE instance, HWND owner, SharedVariables& shared);
  bool IsVisible() const;
  // Beside the frame, as tall as it, with the rows for the undefined names given.
  void Show(const NameSet& undefined);
  // Play stops: nobody sees it.
  void Hide();
  // The rows again, while shown: names, values, ranges.
  void Refresh(const NameSet& undefined);

  // A variable's slider range: the one it had this run (or the last, once restored), widened to
  // hold the value.
  SliderRange RangeOf(const std::string& name, double value) const;
  void SetRange(const std::string& name, const SliderRange& range) { ranges_[name] = range; }
  // Every shared variable with its value and range, in name order.
  std::vector<RangedVariable> RangedVariables() const;

  // For the dialog procedure.
  void Layout();
  void Scroll(int code);
  // Enter, or the focus leaving a field that was typed into: the value, Min or Max taken; a text
  // that is no number puts the shown one back, with a beep.
  void CommitField(HWND edit);
  void RevertField(HWND edit);
  void SelectNotDefined(HWND edit) const;
  void Slid(HWND slider);
  void TogglePlay(HWND button);
  void PlayTick();

  HWND window = nullptr;

 private:
  struct Row {
    VariableRow variable;
    std::array<HWND, kRowParts> controls{};
  };
  struct Play {
    unsigned long long startMs = 0;
    int startPosition = 0;
  };

  HWND control(const Row& row, RowPart part) const { return row.controls[static_cast<int>(part)]; }
  // The row and part of one of the rows' controls; none for any other window.
  std::optional<std::pair<Row*, RowPart>> find(HWND control);
  void rebuild(const std::vector<VariableRow>& rows);
  void show(Row& row);
  // Sets the variable from a row and shows it; the curves that read it follow.
  void setValue(Row& row, double value);
  void stopPlaying();

  SharedVariables* shared_ = nullptr;
  std::vector<Row> rows_;
  std::map<std::string, SliderRange, std::less<>> ranges_;
  std::map<std::string, Play, std::less<>> playing_;
  int scrollTop_ = 0;  // pixels of the rows scrolled out above
  bool rebuilding_ = false;
};

INT_PTR CALLBACK VariablesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace corvane
