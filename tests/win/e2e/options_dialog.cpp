/*
 * Finds the Options dialog and the system colour picker among a process's top-level windows, works
 * them with clicks, keys and posted messages, and reads their state from screen pixels and control
 * messages. The constructor polls for the dialog and stores its handle, on which the other methods
 * depend, so callers check found() before going on. A single reading comes from shown() or
 * swatchColor(); shows() and swatchShows() repeat it until it matches or time runs out.
 * pickColor() opens the picker, fills three fields and confirms, and stops at the first step that
 * fails.
 */
#include "options_dialog.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "harness/ids.h"
#include "harness/image.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

// No 0x00RRGGBB colour has a high byte: stands for a swatch that is not one solid colour.
constexpr Pixel kNotSolid = 0xFF000000;
// Upper limit for the polls in shows() and swatchShows(); a match ends them sooner.
constexpr int kScreenLagMs = 3000;

HWND FindVisibleDialog(DWORD processId, const std::string& title) {
  for (HWND window : TopLevelWindows(processId, kDialogClass))
    if (IsWindowVisible(window) && TextOf(window) == title) return window;
  return nullptr;
}

// The picker is the process's visible dialog with the Red field.
HWND FindPicker(DWORD processId) {
  // The picker is known by its content, not its title, which Windows translates.
  for (HWND window : TopLevelWindows(processId, kDialogClass))
    if (IsWindowVisible(window) && GetDlgItem(window, picker::kRed)) return window;
  return nullptr;
}

POINT CentreOf(HWND window) {
  const RECT area = ClientOnScreen(window);
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// The dialog must be in front first, because a click lands on whatever window covers that point.
// True means that the click was sent, not that it took effect, so callers wait for the effect
// themselves.
bool ClickInFront(HWND dialog, HWND control) {
  if (!control || !BringToFront(dialog)) return false;
  ClickAt(CentreOf(control));
  return true;
}

// Replaces the field's digits by typing, as a user does after clicking into it.
bool TypeIntoField(HWND dialog, HWND field, int value) {
  if (!ClickInFront(dialog, field)) return false;
  // Keys go to the focused window, so typing before the focus arrives would land in another
  // control.
  if (!WaitUntil([&] { return FocusInThreadOf(dialog) == field; }, 5000)) return false;
  // From the end of the text, three backspaces clear up to three digits, enough for 0 to 255. On a
  // shorter text such as "0" the surplus presses do nothing.
  PressKey(VK_END);
  for (int i = 0; i < 3; ++i) PressKey(VK_BACK);
  return TypeText(std::to_string(value)) && WaitUntil([&] { return TextOf(field) == std::to_string(value); }, 5000);
}

bool IsChecked(HWND button) {
  DWORD_PTR state = 0;
  // The timeout keeps a hung program from blocking the test; a failed call counts as not checked.
  return SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state) && state == BST_CHECKED;
}

// Painted once neither the dialog nor any of its controls waits for a paint; until then the
// screen may still show what lies behind it.
bool IsPainted(HWND dialog) {
  if (GetUpdateRect(dialog, nullptr, FALSE)) return false;
  for (HWND child : ChildWindows(dialog))
    if (GetUpdateRect(child, nullptr, FALSE)) return false;
  return true;
}

}  // namespace

void PrintTo(const ShownOptions& shown, std::ostream* out) {
  *out << "mode " << shown.checkedMode << ", graph colours";
  // The hex setting sticks to the stream, so the mode is printed before it and std::dec comes back
  // ahead of the line width. 0x00FF7F00 prints as ff7f00, a swatch without one solid colour as
  // ff000000.
  for (Pixel color : shown.graphColors) *out << ' ' << std::hex << color;
  *out << ", background " << shown.backColor << ", axis " << shown.axisColor << std::dec
       << ", axes " << (shown.showAxes ? "shown" : "hidden") << ", line width " << shown.lineWidth
       << (shown.smoothCurves ? ", smooth" : "") << (shown.breakAtJumps ? ", broken at jumps" : "")
       << (shown.minorGrid ? ", minor grid" : "");
}

OptionsDialog::OptionsDialog(const CorvaneApp& app) : processId_(app.processId()) {
  // Each try stores its result in dialog_, and the null check comes first so that IsPainted() gets
  // a real window. If the time runs out during painting, found() is still true.
  WaitUntil([&] { return (dialog_ = FindVisibleDialog(processId_, "Options")) != nullptr && IsPainted(dialog_); });
}

bool OptionsDialog::click(int id) const { return ClickInFront(dialog_, item(id)); }

bool OptionsDialog::clickAndWaitGone(int id) const {
  return click(id) && WaitUntil([&] { return !IsWindow(dialog_); });
}

bool OptionsDialog::ok() const { return clickAndWaitGone(IDOK); }
bool OptionsDialog::cancel() const { return clickAndWaitGone(IDCANCEL); }

// Inside the frame where a focused swatch draws its focus rectangle.
std::optional<Pixel> OptionsDialog::swatchColor(int id) const {
  RECT inner = ClientOnScreen(item(id));
  InflateRect(&inner, -kFocusFrame, -kFocusFrame);
  const Image image = CaptureScreen(inner);
  // An empty capture also gives no colour, and front() below needs at least one pixel.
  if (image.pixels.empty()) return std::nullopt;
  for (Pixel pixel : image.pixels)
    if (pixel != image.pixels.front()) return std::nullopt;
  return image.pixels.front();
}

bool OptionsDialog::showsFocusRectangle(int id) const {
  // The colour comes from inside the frame and is then compared with the whole swatch, frame
  // included. If the inside is not solid there is nothing to compare with, and the answer is
  // false.
  const std::optional<Pixel> color = swatchColor(id);
  const Image whole = CaptureScreen(ClientOnScreen(item(id)));
  if (!color || whole.pixels.empty()) return false;
  return std::any_of(whole.pixels.begin(), whole.pixels.end(), [&](Pixel pixel) { return pixel != *color; });
}

ShownOptions OptionsDialog::shown() const {
  ShownOptions shown;
  // The position in this array is the mode number: 0 rectangular, 1 parametric, 2 polar.
  const int modes[] = {options::kRectangular, options::kParametric, options::kPolar};
  for (int mode = 0; mode < 3; ++mode)
    if (IsChecked(item(modes[mode]))) shown.checkedMode = mode;
  for (std::size_t n = 0; n < shown.graphColors.size(); ++n)
    shown.graphColors[n] = swatchColor(options::kGraphSwatches[n]).value_or(kNotSolid);
  shown.backColor = swatchColor(options::kBackSwatch).value_or(kNotSolid);
  shown.axisColor = swatchColor(options::kAxisSwatch).value_or(kNotSolid);
  shown.showAxes = IsChecked(item(options::kShowAxes));
  // The list counts from 0 and answers CB_ERR, which is -1, when nothing is chosen; adding 1 gives
  // widths from 1 up and 0 for no choice.
  shown.lineWidth = static_cast<int>(SendMessageA(item(options::kLineWidth), CB_GETCURSEL, 0, 0)) + 1;
  shown.smoothCurves = IsChecked(item(options::kSmoothCurves));
  shown.breakAtJumps = IsChecked(item(options::kBreakAtJumps));
  shown.minorGrid = IsChecked(item(options::kMinorGrid));
  return shown;
}

testing::AssertionResult OptionsDialog::shows(const ShownOptions& expected) const {
  ShownOptions last;
  // The assignment inside the comparison keeps the latest reading for the failure message.
  if (WaitUntil([&] { return (last = shown()) == expected; }, kScreenLagMs)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "shows " << testing::PrintToString(last) << "; expected "
                                     << testing::PrintToString(expected);
}

testing::AssertionResult OptionsDialog::swatchShows(int id, Pixel expected) const {
  std::optional<Pixel> last;
  if (WaitUntil([&] { return (last = swatchColor(id)) == expected; }, kScreenLagMs))
    return testing::AssertionSuccess();
  std::ostringstream text;
  // The id goes out before std::hex and so stays decimal.
  text << "swatch " << id << " shows ";
  if (last) text << std::hex << *last; else text << "several colours";
  text << std::hex << "; expected " << expected;
  return testing::AssertionFailure() << text.str();
}

HWND OptionsDialog::openPicker(int swatchId) const {
  // Posted messages return at once, without waiting for the swatch to handle them; the poll below
  // does the waiting.
  PostMessageA(item(swatchId), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageA(item(swatchId), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  HWND found = nullptr;
  WaitUntil([&] { return (found = FindPicker(processId_)) != nullptr; });
  return found;
}

testing::AssertionResult OptionsDialog::pickColor(int swatchId, int red, int green, int blue) const {
  HWND colorPicker = openPicker(swatchId);
  if (!colorPicker) return testing::AssertionFailure() << "no colour picker came";
  const std::pair<int, int> fields[] = {{picker::kRed, red}, {picker::kGreen, green}, {picker::kBlue, blue}};
  for (const auto& [id, value] : fields) {
    HWND field = GetDlgItem(colorPicker, id);
    if (!TypeIntoField(colorPicker, field, value))
      return testing::AssertionFailure() << "typing " << value << " into field " << id << " left \"" << TextOf(field)
                                         << "\"" << (FocusInThreadOf(colorPicker) == field ? "" : " (it did not get the focus)");
  }
  if (!ClickInFront(colorPicker, GetDlgItem(colorPicker, picker::kOk)))
    return testing::AssertionFailure() << "could not click the picker's OK";
  // Waiting for the window to go lets the caller use the Options dialog straight afterwards.
  if (!WaitUntil([&] { return !IsWindow(colorPicker); }))
    return testing::AssertionFailure() << "the picker stayed open after OK";
  return testing::AssertionSuccess();
}

}  // namespace corvane::e2e
