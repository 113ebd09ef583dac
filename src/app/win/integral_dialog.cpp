/*
 * Asks for a curve and two x limits in a modal dialog and hands them back as an IntegralChoice.
 * Run passes its own address to the dialog, OnInitDialog keeps it in shown, and Fill loads the
 * controls from the graph and the trace cursor. OK goes through Read, which copies the controls
 * into choice_ and lets the dialog end only when it succeeds.
 */
#include "app/win/integral_dialog.h"

#include <string>

#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/message_box.h"
#include "app/win/message_table.h"
#include "graph/graph.h"
#include "graph/key_points.h"
#include "graph/plot_check.h"
#include "graph/trace_cursor.h"
#include "integral_ids.h"

namespace corvane {
namespace {

// The dialog is modal, so there is never more than one to remember.
IntegralDialog* shown = nullptr;

LRESULT OnInitDialog(HWND dialog, WPARAM, LPARAM lParam) {
  shown = reinterpret_cast<IntegralDialog*>(lParam);
  shown->Fill(dialog);
  return TRUE;
}

LRESULT OnCommand(HWND dialog, WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case IDOK:
      // When Read fails the dialog stays open, with the user's entries still in it.
      if (shown->Read(dialog)) EndDialog(dialog, IDOK);
      break;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      break;
  }
  return TRUE;
}

constexpr MessageRow kRows[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_COMMAND, OnCommand},
};

INT_PTR CALLBACK IntegralDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kRows, dialog, message, wParam, lParam);
}

}  // namespace

std::optional<IntegralChoice> IntegralDialog::Run(HWND owner) {
  const INT_PTR result = DialogBoxParamA(GetInstanceHandle(), MAKEINTRESOURCEA(IDD_INTEGRAL), owner,
                                         IntegralDialogProc, reinterpret_cast<LPARAM>(this));
  shown = nullptr;
  // Cancel ends here, and so does a dialog that could not be created, as its result is not IDOK
  // either.
  if (result != IDOK) return std::nullopt;
  return choice_;
}

void IntegralDialog::Fill(HWND dialog) const {
  HWND combo = GetDlgItem(dialog, IDC_INTEGRAL_CURVE);
  const bool tracing = trace_.active();
  for (const int curve : PlottedCurves(graph_)) {
    const std::string name = KeyPointCurveName(curve, -1);
    const auto index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // The item keeps its curve slot as data because its index counts only the plotted curves: with
    // slots 0 and 3 plotted the indexes are 0 and 1.
    SendMessageA(combo, CB_SETITEMDATA, index, curve);
    // The first item is the default; the traced curve replaces it when its turn comes.
    if (index == 0 || (tracing && curve == trace_.curve())) SendMessageA(combo, CB_SETCURSEL, index, 0);
  }
  SetFieldNumber(dialog, IDC_INTEGRAL_FROM, tracing ? trace_.position() : graph_.xMin);
  SetFieldNumber(dialog, IDC_INTEGRAL_TO, graph_.xMax);
}

bool IntegralDialog::Read(HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_INTEGRAL_CURVE);
  const auto selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (selected == CB_ERR) return false;
  // From may already be stored when To turns out bad. That does no harm, as Run returns choice_
  // only after a Read that succeeded.
  for (const int field : {IDC_INTEGRAL_FROM, IDC_INTEGRAL_TO}) {
    const std::optional<double> value = GetFieldNumber(dialog, field);
    if (!value) {
      ShowWarning(dialog, {kInvalidRange, kErrorCaption});
      PointAtField(dialog, field);
      return false;
    }
    (field == IDC_INTEGRAL_FROM ? choice_.from : choice_.to) = *value;
  }
  choice_.curve = static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, selected, 0));
  return true;
}

}  // namespace corvane
