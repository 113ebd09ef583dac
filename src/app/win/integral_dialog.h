#pragma once
// The modal "Integral" dialog: which plotted rectangular curve, from which x to which.
#include <windows.h>

#include <optional>

namespace corvane {

class Graph;
class TraceCursor;

struct IntegralChoice {
  int curve;  // slot 0..7
  double from, to;
};

class IntegralDialog {
 public:
  // The curves the combo box offers are the plotted rectangular ones; From and To start as the
  // view's x range, From as the cursor's x (and the curve as the cursor's) when trace is on.
  IntegralDialog(const Graph& graph, const TraceCursor& trace) : graph_(graph), trace_(trace) {}

  // Nothing when cancelled. A From or To that is not a number says "Invalid range" and points at
  // the field; the dialog stays.
  std::optional<IntegralChoice> Run(HWND owner);

  // For the dialog procedure.
  void Fill(HWND dialog) const;
  bool Read(HWND dialog);

 private:
  const Graph& graph_;
  const TraceCursor& trace_;
  IntegralChoice choice_{};
};

}  // namespace corvane
