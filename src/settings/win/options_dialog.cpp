// The Options command and its modal dialog (template 110).
#include <algorithm>
#include <array>
#include <iterator>

#include "app/win/application.h"
#include "app/win/message_table.h"
#include "options_ids.h"
#include "settings/win/color_swatch.h"

namespace corvane {
namespace {

// Slot n of graphColors belongs to entry n here; filling and reading the dialog both rely on this
// order.
constexpr std::array<int, kEquationSlots> kGraphSwatches = {
    IDC_GRAPH_COLOR_1, IDC_GRAPH_COLOR_2, IDC_GRAPH_COLOR_3, IDC_GRAPH_COLOR_4,
    IDC_GRAPH_COLOR_5, IDC_GRAPH_COLOR_6, IDC_GRAPH_COLOR_7, IDC_GRAPH_COLOR_8};

void SetDialogSwatch(HWND dialog, int id, Pixel color) { SetSwatchColor(GetDlgItem(dialog, id), color); }
Pixel GetDialogSwatch(HWND dialog, int id) { return GetSwatchColor(GetDlgItem(dialog, id)); }

bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void SetChecked(HWND dialog, int id, bool checked) { CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED); }

// The line widths in the list, thinnest first.
constexpr const char* kLineWidthTexts[] = {"1 pixel", "2 pixels", "3 pixels"};
// List index and width differ by kMinLineWidth, so a changed width range needs a matching change
// of the texts.
static_assert(std::size(kLineWidthTexts) == kMaxLineWidth - kMinLineWidth + 1);

void ShowResultFormat(HWND dialog, ResultFormat format) {
  // CheckRadioButton clears each button whose id lies between the two given, so the ids of a group
  // have to stay consecutive.
  CheckRadioButton(dialog, IDC_SIX_DECIMALS, IDC_SIGNIFICANT_DIGITS,
                   format == ResultFormat::SignificantDigits ? IDC_SIGNIFICANT_DIGITS : IDC_SIX_DECIMALS);
}

// The dialog is modal, so there is never more than one record to remember.
Application::OptionsChoice* shownChoice = nullptr;

// Keeps the caller's record for OnCommand. It lives in the caller of RunOptionsDialog, so the
// pointer is good only while the dialog runs. The width texts go in before FillOptionsDialog,
// which selects one of them by index.
LRESULT OnInitDialog(HWND dialog, WPARAM, LPARAM lParam) {
  shownChoice = reinterpret_cast<Application::OptionsChoice*>(lParam);
  for (const char* text : kLineWidthTexts)
    SendDlgItemMessageA(dialog, IDC_LINE_WIDTH, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  Application::FillOptionsDialog(dialog, shownChoice->graph);
  ShowResultFormat(dialog, shownChoice->resultFormat);
  return TRUE;
}

LRESULT OnCommand(HWND dialog, WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case IDOK:
      // Only OK writes to the record; until then the edits live in the controls alone, which is
      // why Cancel has nothing to undo.
      Application::ReadOptionsDialog(dialog, shownChoice->graph);
      shownChoice->resultFormat =
          IsChecked(dialog, IDC_SIGNIFICANT_DIGITS) ? ResultFormat::SignificantDigits : ResultFormat::SixDecimals;
      EndDialog(dialog, IDOK);
      break;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      break;
    case IDC_DEFAULTS:
      // Changes the controls only, so Cancel still drops the defaults. The result format is not
      // part of GraphOptions and is therefore reset separately.
      Application::FillOptionsDialog(dialog, GetApplication().defaultOptions);
      ShowResultFormat(dialog, ResultFormat::SixDecimals);
      // Without erasing, so the swatches repaint in their new colours without flicker.
      InvalidateRect(dialog, nullptr, FALSE);
      break;
  }
  return TRUE;
}

constexpr MessageRow kOptionsRows[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_COMMAND, OnCommand},
};

}  // namespace

// Works on a copy of the current options and applies it only after OK. Replot comes after
// SetOptions so that the curves are computed with the new mode and angle unit, and ShowGraph then
// shows them.
void Application::Options() {
  trace("Options");
  OptionsChoice chosen{GetOptions(), immediate.resultFormat()};
  if (!RunOptionsDialog(frame, chosen)) return;
  SetOptions(chosen.graph);
  immediate.UseResultFormat(chosen.resultFormat);
  graphState.Replot();
  ShowGraph();
}

// Sets all graph options and passes them on to whatever mirrors them: the menu's grid mark, the
// console's angle unit and the chips. SetGraphMode runs first, while graphState.options still
// holds the old mode. Assigning the structure alone would leave those mirrors behind.
void Application::SetOptions(const GraphOptions& options) {
  SetGraphMode(options.graphMode);
  graphState.options = options;
  SetShowGrid(options.showGrid);  // the menu's mark follows
  immediate.UseAngleUnit(options.angleUnit);
  ShowAngleUnit();
  ShowChips();  // in the new colours at once
}

bool Application::RunOptionsDialog(HWND owner, OptionsChoice& choice) {
  // -1 when the dialog cannot be created: the same as Cancel.
  return DialogBoxParamA(GetInstanceHandle(), MAKEINTRESOURCEA(IDD_OPTIONS), owner, OptionsDialogProc,
                         reinterpret_cast<LPARAM>(&choice)) == IDOK;
}

void Application::FillOptionsDialog(HWND dialog, const GraphOptions& options) {
  for (int n = 0; n < kEquationSlots; ++n) SetDialogSwatch(dialog, kGraphSwatches[n], options.graphColors[n]);
  SetDialogSwatch(dialog, IDC_BACK_COLOR, options.backColor);
  SetDialogSwatch(dialog, IDC_AXIS_COLOR, options.axisColor);
  // The mode's number is used as an offset from IDC_RECTANGULAR, so the three button ids have to
  // follow the order of the mode numbers.
  CheckRadioButton(dialog, IDC_RECTANGULAR, IDC_POLAR, IDC_RECTANGULAR + GraphModeNumber(options.graphMode));
  SetChecked(dialog, IDC_SHOW_AXES, options.showAxes);
  // An out-of-range width still selects an entry: kMaxLineWidth + 2 is held to kMaxLineWidth,
  // which gives index 2, "3 pixels".
  const int width = std::clamp(options.lineWidth, kMinLineWidth, kMaxLineWidth);
  SendDlgItemMessageA(dialog, IDC_LINE_WIDTH, CB_SETCURSEL, width - kMinLineWidth, 0);
  SetChecked(dialog, IDC_SMOOTH_CURVES, options.smoothCurves);
  SetChecked(dialog, IDC_BREAK_AT_JUMPS, options.breakAtJumps);
  SetChecked(dialog, IDC_MINOR_GRID, options.minorGrid);
  CheckRadioButton(dialog, IDC_RADIANS, IDC_DEGREES, options.angleUnit == AngleUnit::Degrees ? IDC_DEGREES : IDC_RADIANS);
}

// The reverse of FillOptionsDialog; a new option needs a line in both. Fields without a control
// here, such as showGrid, keep the value the caller put in the record.
void Application::ReadOptionsDialog(HWND dialog, GraphOptions& options) {
  for (int n = 0; n < kEquationSlots; ++n) options.graphColors[n] = GetDialogSwatch(dialog, kGraphSwatches[n]);
  options.backColor = GetDialogSwatch(dialog, IDC_BACK_COLOR);
  options.axisColor = GetDialogSwatch(dialog, IDC_AXIS_COLOR);
  // Polar is what remains when neither of the other two buttons is checked.
  options.graphMode = IsChecked(dialog, IDC_RECTANGULAR) ? GraphMode::Rectangular
                      : IsChecked(dialog, IDC_PARAMETRIC) ? GraphMode::Parametric
                                                          : GraphMode::Polar;
  options.showAxes = IsChecked(dialog, IDC_SHOW_AXES);
  const LRESULT width = SendDlgItemMessageA(dialog, IDC_LINE_WIDTH, CB_GETCURSEL, 0, 0);
  // Index 0 gives kMinLineWidth and index 2 gives kMaxLineWidth. With no entry selected the width
  // in the record stays.
  if (width != CB_ERR) options.lineWidth = kMinLineWidth + static_cast<int>(width);
  options.smoothCurves = IsChecked(dialog, IDC_SMOOTH_CURVES);
  options.breakAtJumps = IsChecked(dialog, IDC_BREAK_AT_JUMPS);
  options.minorGrid = IsChecked(dialog, IDC_MINOR_GRID);
  options.angleUnit = IsChecked(dialog, IDC_DEGREES) ? AngleUnit::Degrees : AngleUnit::Radians;
}

INT_PTR CALLBACK Application::OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kOptionsRows, dialog, message, wParam, lParam);
}

}  // namespace corvane
