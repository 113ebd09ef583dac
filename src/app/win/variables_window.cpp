/*
 * Keeps one row of controls for each variable in step with SharedVariables, the slider ranges and
 * the playing sweeps. Refresh rebuilds the controls only when the names differ, then show writes
 * each row's state into them. Typing, sliding and playing all go through setValue, which stores
 * the value but draws no curve; the caller then tells the application, which replots. ranges_ and
 * playing_ go by name and not by row, so they carry over when the rows are made anew. Create must
 * come first, because it sets shared_.
 */
#include "app/win/variables_window.h"

#include <commctrl.h>

#include <algorithm>

#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/message_table.h"
#include "app/win/tool_window_place.h"
#include "graph/readout_text.h"
#include "variables_ids.h"

namespace corvane {
namespace {

// SelectNotDefined recognises an undefined variable's field by this same text.
constexpr const char* kNotDefined = "not defined";
constexpr const char* kPlayText = "Play";
constexpr const char* kStopText = "Stop";
constexpr UINT_PTR kPlayTimer = 1;
constexpr UINT kPlayTimerMs = 15;  // about as often as a screen shows a new picture

// The rows' geometry, in dialog units.
constexpr int kMargin = 6;
constexpr int kHeaderTop = 4;
constexpr int kFirstRowTop = 16;
constexpr int kRowPitch = 18;
constexpr int kControlHeight = 14;
constexpr int kNameWidth = 36;
constexpr int kValueWidth = 48;
constexpr int kEndWidth = 34;  // Min and Max
constexpr int kPlayWidth = 28;
constexpr int kGap = 2;
constexpr int kMinimumSliderWidth = 40;

VariablesWindow& Window() { return GetApplication().variablesWindow; }

std::string ValueText(const std::optional<double>& value) { return value ? ShortestText(*value) : kNotDefined; }

// Row 2 starts at the first id plus two steps. The step must be at least kRowParts, or
// neighbouring rows would share ids.
int ControlId(std::size_t row, RowPart part) {
  return kVariableRowFirstId + kVariableRowIdStep * static_cast<int>(row) + static_cast<int>(part);
}

// A dialog-unit rectangle in the window's pixels.
RECT Pixels(HWND window, int left, int top, int width, int height) {
  RECT rect{left, top, left + width, top + height};
  // Windows scales by the dialog's font, so the rows grow with it.
  MapDialogRect(window, &rect);
  return rect;
}

// The scroll offset is in pixels and moves only the top: a control at 40 in a window scrolled by
// 30 goes to 10.
void Place(HWND control, const RECT& rect, int scrolled) {
  SetWindowPos(control, nullptr, rect.left, rect.top - scrolled, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Sets the text only when it differs (an edit would lose its selection otherwise), and never
// under a field that the user is typing into.
void ShowText(HWND control, const std::string& text) {
  // The modify flag marks typed text. CommitField and RevertField clear it before they call show,
  // since a focused field would otherwise keep what was typed.
  if (GetFocus() == control && SendMessageA(control, EM_GETMODIFY, 0, 0)) return;
  if (GetEditText(control) != text) SetWindowTextA(control, text.c_str());
}

unsigned long long NowMs() { return GetTickCount64(); }

LRESULT OnActivate(HWND dialog, WPARAM wParam, LPARAM) {
  GetApplication().activeDialog = LOWORD(wParam) != WA_INACTIVE ? dialog : nullptr;
  return FALSE;  // the dialog manager puts the focus back where it was
}

// The close box hides the window, as the menu item does.
LRESULT OnClose(HWND, WPARAM, LPARAM) {
  // Toggled through the application and not just hidden, so that the menu's check mark goes as
  // well.
  GetApplication().ToggleVariables();
  return TRUE;
}

LRESULT OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  VariablesWindow& window = Window();
  const auto control = reinterpret_cast<HWND>(lParam);
  switch (LOWORD(wParam)) {
    case IDOK: window.CommitField(GetFocus()); return TRUE;         // Enter
    case IDCANCEL: window.RevertField(GetFocus()); return TRUE;     // Esc
  }
  switch (HIWORD(wParam)) {
    case EN_KILLFOCUS: window.CommitField(control); break;
    case EN_SETFOCUS: window.SelectNotDefined(control); break;
    // TogglePlay checks for itself that the control is a row's Play button.
    case BN_CLICKED: window.TogglePlay(control); break;
  }
  return TRUE;
}

LRESULT OnHorizontalScroll(HWND, WPARAM, LPARAM lParam) {
  // The scroll code is not needed, because Slid reads the position from the slider itself.
  Window().Slid(reinterpret_cast<HWND>(lParam));
  return TRUE;
}

LRESULT OnVerticalScroll(HWND, WPARAM wParam, LPARAM) {
  Window().Scroll(LOWORD(wParam));
  return TRUE;
}

LRESULT OnSize(HWND, WPARAM, LPARAM) {
  Window().Layout();
  return TRUE;
}

LRESULT OnTimer(HWND, WPARAM wParam, LPARAM) {
  if (wParam == kPlayTimer) Window().PlayTick();
  return TRUE;
}

// No focus yet: the window shows later.
LRESULT OnInitDialog(HWND, WPARAM, LPARAM) { return FALSE; }

constexpr MessageRow kRows[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_ACTIVATE, OnActivate},
    {WM_CLOSE, OnClose},
    {WM_COMMAND, OnCommand},
    {WM_HSCROLL, OnHorizontalScroll},
    {WM_VSCROLL, OnVerticalScroll},
    {WM_SIZE, OnSize},
    {WM_TIMER, OnTimer},
};

}  // namespace

bool VariablesWindow::Create(HINSTANCE instance, HWND owner, SharedVariables& shared) {
  // Only the address is kept, so the caller's variables must outlive this window's use of them.
  shared_ = &shared;
  window = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_VARIABLES), owner, VariablesDialogProc, 0);
  if (!window) return false;
  Layout();
  return true;
}

bool VariablesWindow::IsVisible() const { return window && IsWindowVisible(window); }

void VariablesWindow::Show(const NameSet& undefined) {
  // Shown first, because Refresh does nothing while the window is hidden.
  ShowToolWindowBesideFrame(GetApplication(), window);
  Refresh(undefined);
}

void VariablesWindow::Hide() {
  // Otherwise the timer would go on changing variables behind a hidden window.
  stopPlaying();
  ShowWindow(window, SW_HIDE);
}

void VariablesWindow::Refresh(const NameSet& undefined) {
  if (!IsVisible()) return;
  const std::vector<VariableRow> rows = VariableRows(*shared_, undefined);
  // The names must match in number and order. When they do, the controls stay, and with them the
  // focus and any half-typed text.
  const bool sameNames = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                                    [](const VariableRow& a, const Row& b) { return a.name == b.variable.name; });
  if (!sameNames) rebuild(rows);
  // After a rebuild, or with the same names, rows and rows_ have the same length and order, so one
  // index serves both.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows_[i].variable = rows[i];
    show(rows_[i]);
  }
}

SliderRange VariablesWindow::RangeOf(const std::string& name, double value) const {
  // A name without a range starts from the default SliderRange. The widened range is only returned
  // here; show is what keeps it.
  const auto known = ranges_.find(name);
  return WidenedToHold(known != ranges_.end() ? known->second : SliderRange{}, value);
}

std::vector<RangedVariable> VariablesWindow::RangedVariables() const {
  std::vector<RangedVariable> variables;
  // Names that have no value are left out.
  for (const std::string& name : shared_->names())
    if (const std::optional<double> value = shared_->value(name)) variables.push_back({name, *value, RangeOf(name, *value)});
  return variables;
}

// The controls of every row made anew, in tab order: value, slider, Min, Max, Play.
void VariablesWindow::rebuild(const std::vector<VariableRow>& rows) {
  rebuilding_ = true;  // destroying a focused field must not commit it
  for (const Row& row : rows_)
    for (HWND control : row.controls) DestroyWindow(control);
  rows_.clear();
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  const auto font = static_cast<WPARAM>(SendMessageA(window, WM_GETFONT, 0, 0));
  const auto make = [&](const char* className, DWORD style, std::size_t row, RowPart part, DWORD extended = 0) {
    // Made with no size and no position; the Layout call at the end of rebuild gives them both.
    HWND control = CreateWindowExA(extended, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row, part))), instance, nullptr);
    SendMessageA(control, WM_SETFONT, font, FALSE);
    return control;
  };
  constexpr DWORD kField = WS_TABSTOP | ES_AUTOHSCROLL;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row row{rows[i], {}};
    row.controls[int(RowPart::Name)] = make("Static", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, i, RowPart::Name);
    row.controls[int(RowPart::Value)] = make("Edit", kField, i, RowPart::Value, WS_EX_CLIENTEDGE);
    row.controls[int(RowPart::Slider)] = make(TRACKBAR_CLASSA, WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM, i, RowPart::Slider);
    row.controls[int(RowPart::Min)] = make("Edit", kField, i, RowPart::Min, WS_EX_CLIENTEDGE);
    row.controls[int(RowPart::Max)] = make("Edit", kField, i, RowPart::Max, WS_EX_CLIENTEDGE);
    row.controls[int(RowPart::Play)] = make("Button", WS_TABSTOP | BS_PUSHBUTTON, i, RowPart::Play);
    SetWindowTextA(control(row, RowPart::Name), row.variable.name.c_str());
    HWND slider = control(row, RowPart::Slider);
    // The message packs both ends into 16-bit halves, so kSliderSteps has to fit in one.
    SendMessageA(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, kSliderSteps));
    SendMessageA(slider, TBM_SETPAGESIZE, 0, kSliderSteps / 10);
    SendMessageA(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageA(slider, TBM_SETTICFREQ, kSliderSteps / 10, 0);
    rows_.push_back(row);
  }
  // A sweep whose variable has gone is dropped; if the name came back later, it would otherwise
  // run on from its old start time.
  std::erase_if(playing_, [&](const auto& play) {
    return std::none_of(rows_.begin(), rows_.end(), [&](const Row& row) { return row.variable.name == play.first; });
  });
  // The hint stands in for the rows while there are none.
  ShowWindow(GetDlgItem(window, IDC_VARIABLES_HINT), rows_.empty() ? SW_SHOWNA : SW_HIDE);
  rebuilding_ = false;
  Layout();
}

void VariablesWindow::show(Row& row) {
  const std::optional<double>& value = row.variable.value;
  ShowText(control(row, RowPart::Value), ValueText(value));
  // Without a value there is nothing to slide or play. The Value field stays enabled, since typing
  // there is how the variable gets one.
  for (const RowPart part : {RowPart::Slider, RowPart::Min, RowPart::Max, RowPart::Play})
    EnableWindow(control(row, part), value.has_value());
  const bool playing = playing_.contains(row.variable.name);
  ShowText(control(row, RowPart::Play), playing ? kStopText : kPlayText);
  if (!value) {
    for (const RowPart part : {RowPart::Min, RowPart::Max}) ShowText(control(row, part), "");
    return;
  }
  // Once widened to hold a value, the range stays so.
  const SliderRange range = ranges_[row.variable.name] = RangeOf(row.variable.name, *value);
  ShowText(control(row, RowPart::Min), ShortestText(range.min));
  ShowText(control(row, RowPart::Max), ShortestText(range.max));
  // Setting the position from code sends no WM_HSCROLL, so this does not come back through Slid.
  SendMessageA(control(row, RowPart::Slider), TBM_SETPOS, TRUE, SliderPosition(range, *value));
}

void VariablesWindow::Layout() {
  if (!window) return;  // its first sizes come while it is made
  RECT client{};
  GetClientRect(window, &client);
  // Windows converts only from dialog units to pixels, so a square of 100 units is measured to go
  // the other way. If it is 175 pixels wide, a client width of 350 is 200 units.
  const RECT hundred = Pixels(window, 0, 0, 100, 100);
  const int width = MulDiv(client.right, 100, std::max<int>(1, hundred.right));  // in dialog units
  // The columns are laid from the right, and the slider takes what is left. A width of 260 puts
  // Play at 226, Max at 190 and Min at 154, and the slider runs from 94 for 58 units. Play never
  // goes left of 208, where the slider is down to its minimum of 40; a narrower window cuts off
  // the right side.
  const int playLeft = std::max(width - kMargin - kPlayWidth, kMargin + kNameWidth + kGap + kValueWidth + kGap +
                                                                  kMinimumSliderWidth + 3 * kGap + 2 * kEndWidth);
  const int maxLeft = playLeft - kGap - kEndWidth;
  const int minLeft = maxLeft - kGap - kEndWidth;
  const int sliderLeft = kMargin + kNameWidth + kGap + kValueWidth + kGap;
  const int sliderWidth = minLeft - kGap - sliderLeft;

  const int rowsHeight = Pixels(window, 0, 0, 0, kFirstRowTop + kRowPitch * static_cast<int>(rows_.size())).bottom;
  // The range includes both ends, hence the 1 taken off. With the client height as the page,
  // Windows hides the bar when all the rows fit.
  SCROLLINFO scroll{sizeof scroll, SIF_RANGE | SIF_PAGE | SIF_POS, 0, rowsHeight - 1,
                    static_cast<UINT>(client.bottom), 0, 0};
  // Rows 300 pixels high in a client area of 200 allow 0 to 100. This also pulls the rows back
  // when the window grows or rows disappear.
  scrollTop_ = std::clamp(scrollTop_, 0, std::max(0, rowsHeight - int(client.bottom)));
  scroll.nPos = scrollTop_;
  SetScrollInfo(window, SB_VERT, &scroll, TRUE);

  const int valueLeft = kMargin + kNameWidth + kGap;
  const std::pair<int, RECT> headers[] = {
      {IDC_VARIABLES_NAME_HEADER, Pixels(window, kMargin, kHeaderTop, kNameWidth, 8)},
      {IDC_VARIABLES_VALUE_HEADER, Pixels(window, valueLeft, kHeaderTop, kValueWidth, 8)},
      {IDC_VARIABLES_MIN_HEADER, Pixels(window, minLeft, kHeaderTop, kEndWidth, 8)},
      {IDC_VARIABLES_MAX_HEADER, Pixels(window, maxLeft, kHeaderTop, kEndWidth, 8)}};
  for (const auto& [id, rect] : headers) Place(GetDlgItem(window, id), rect, scrollTop_);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int top = kFirstRowTop + kRowPitch * static_cast<int>(i);
    const Row& row = rows_[i];
    // A label 8 units high, set 3 down, is centred beside controls that are 14 high.
    Place(control(row, RowPart::Name), Pixels(window, kMargin, top + 3, kNameWidth, 8), scrollTop_);
    Place(control(row, RowPart::Value), Pixels(window, valueLeft, top, kValueWidth, kControlHeight), scrollTop_);
    Place(control(row, RowPart::Slider), Pixels(window, sliderLeft, top, sliderWidth, kControlHeight + 2), scrollTop_);
    Place(control(row, RowPart::Min), Pixels(window, minLeft, top, kEndWidth, kControlHeight), scrollTop_);
    Place(control(row, RowPart::Max), Pixels(window, maxLeft, top, kEndWidth, kControlHeight), scrollTop_);
    Place(control(row, RowPart::Play), Pixels(window, playLeft, top, kPlayWidth, kControlHeight), scrollTop_);
  }
  InvalidateRect(window, nullptr, TRUE);
}

void VariablesWindow::Scroll(int code) {
  RECT client{};
  GetClientRect(window, &client);
  const int line = Pixels(window, 0, 0, 0, kRowPitch).bottom;
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof scroll;
  scroll.fMask = SIF_ALL;
  GetScrollInfo(window, SB_VERT, &scroll);
  // The new position may lie outside the range here, as nMax does for SB_BOTTOM; Layout brings it
  // back inside.
  switch (code) {
    case SB_LINEUP: scrollTop_ -= line; break;
    case SB_LINEDOWN: scrollTop_ += line; break;
    case SB_PAGEUP: scrollTop_ -= client.bottom; break;
    case SB_PAGEDOWN: scrollTop_ += client.bottom; break;
    case SB_THUMBTRACK:
    // The structure gives the full 32-bit position, where the message itself carries only 16 bits.
    case SB_THUMBPOSITION: scrollTop_ = scroll.nTrackPos; break;
    case SB_TOP: scrollTop_ = 0; break;
    case SB_BOTTOM: scrollTop_ = scroll.nMax; break;
    // Other codes, such as the end of a scroll, move nothing and need no new layout.
    default: return;
  }
  Layout();
}

// The row is returned as a pointer into rows_, good only until the next rebuild. During a rebuild
// nothing is found, so messages from controls being destroyed have no effect.
std::optional<std::pair<VariablesWindow::Row*, RowPart>> VariablesWindow::find(HWND control) {
  if (!control || rebuilding_) return std::nullopt;
  for (Row& row : rows_)
    for (int part = 0; part < kRowParts; ++part)
      if (row.controls[part] == control) return std::pair{&row, static_cast<RowPart>(part)};
  return std::nullopt;
}

// When set returns false, the row and its controls stay as they are. The curves are left to the
// caller, so that PlayTick can change several variables and replot once.
void VariablesWindow::setValue(Row& row, double value) {
  if (!shared_->set(row.variable.name, value)) return;
  row.variable.value = value;
  show(row);
}

void VariablesWindow::CommitField(HWND edit) {
  const auto found = find(edit);
  if (!found || found->second == RowPart::Slider || found->second == RowPart::Play || found->second == RowPart::Name) return;
  if (!SendMessageA(edit, EM_GETMODIFY, 0, 0)) return;  // nothing typed
  // Cleared before anything is shown, so that show may rewrite this field, and so that leaving it
  // after Enter does not commit the same text again.
  SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
  Row& row = *found->first;
  // A copy, because VariableChanged can lead to Refresh and a rebuild, which destroys the row
  // while the name is still in use.
  const std::string name = row.variable.name;
  const std::optional<double> number = shared_->evaluate(GetEditText(edit));
  if (!number) {
    MessageBeep(MB_ICONWARNING);
    return RevertField(edit);
  }
  if (found->second == RowPart::Value) {
    // Read before setValue fills the value in; VariableChanged uses it to try again the equations
    // that lacked this variable.
    const bool first = !row.variable.value;
    setValue(row, *number);
    return GetApplication().VariableChanged(name, first);
  }
  SliderRange range = RangeOf(name, row.variable.value.value_or(0));
  (found->second == RowPart::Min ? range.min : range.max) = *number;
  // An end that makes no range with the other one is refused, and the field goes back to the old
  // end.
  if (!IsSliderRange(range)) {
    MessageBeep(MB_ICONWARNING);
    return RevertField(edit);
  }
  // Stored before show runs, since show reads it back through RangeOf. With a value of 8, a new
  // Max of 5 brings the value down to 5; left at 8, it would make RangeOf widen the range again.
  ranges_[name] = range;
  // A value outside the new ends comes inside.
  const double value = ClampedTo(range, *row.variable.value);
  // Only the range has changed, so no curve needs a replot.
  if (value == *row.variable.value) return show(row);
  setValue(row, value);
  GetApplication().VariablesMoved(std::span(&name, 1));
}

void VariablesWindow::RevertField(HWND edit) {
  const auto found = find(edit);
  if (!found) return;
  SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
  show(*found->first);
}

void VariablesWindow::SelectNotDefined(HWND edit) const {
  // With the whole text selected, the first key typed replaces it.
  if (GetEditText(edit) == kNotDefined) SendMessageA(edit, EM_SETSEL, 0, -1);
}

void VariablesWindow::Slid(HWND slider) {
  const auto found = find(slider);
  if (!found || found->second != RowPart::Slider || !found->first->variable.value) return;
  Row& row = *found->first;
  const SliderRange range = RangeOf(row.variable.name, *row.variable.value);
  const double value = SliderValue(range, static_cast<int>(SendMessageA(slider, TBM_GETPOS, 0, 0)));
  // The slider also reports when a drag ends where it already was; an unchanged value costs no
  // replot.
  if (value == *row.variable.value) return;
  setValue(row, value);
  GetApplication().VariablesMoved(std::span(&row.variable.name, 1));
}

void VariablesWindow::TogglePlay(HWND button) {
  const auto found = find(button);
  if (!found || found->second != RowPart::Play || !found->first->variable.value) return;
  Row& row = *found->first;
  // A successful erase means the row was playing, so this click stops it. The timer serves every
  // row and goes only with the last one.
  if (playing_.erase(row.variable.name)) {
    if (playing_.empty()) KillTimer(window, kPlayTimer);
  } else {
    const SliderRange range = RangeOf(row.variable.name, *row.variable.value);
    // Time and position at the start are enough: a tick 30 ms later asks SweepPosition for the
    // place after 30 ms, so late or lost ticks do not slow the sweep.
    playing_[row.variable.name] = {NowMs(), SliderPosition(range, *row.variable.value)};
    // Setting a timer under the same id replaces it, so a second playing row adds no second timer.
    SetTimer(window, kPlayTimer, kPlayTimerMs, nullptr);
  }
  show(row);
}

// Every playing row takes its next position; the curves follow once for all of them.
void VariablesWindow::PlayTick() {
  const unsigned long long now = NowMs();
  std::vector<std::string> changed;
  for (Row& row : rows_) {
    const auto play = playing_.find(row.variable.name);
    if (play == playing_.end() || !row.variable.value) continue;
    const SliderRange range = RangeOf(row.variable.name, *row.variable.value);
    const double value = SliderValue(range, SweepPosition(play->second.startPosition,
                                                          static_cast<long long>(now - play->second.startMs)));
    // A sweep that has not yet reached another slider step leaves the variable alone and asks for
    // no replot.
    if (value == *row.variable.value) continue;
    setValue(row, value);
    changed.push_back(row.variable.name);
  }
  if (!changed.empty()) GetApplication().VariablesMoved(changed);
}

void VariablesWindow::stopPlaying() {
  // A timer message already in the queue survives KillTimer; with playing_ empty, PlayTick then
  // changes nothing.
  playing_.clear();
  KillTimer(window, kPlayTimer);
  for (Row& row : rows_) SetWindowTextA(control(row, RowPart::Play), kPlayText);
}

INT_PTR CALLBACK VariablesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kRows, dialog, message, wParam, lParam);
}

}  // namespace corvane
