#pragma once
// The Options dialog of a running program and the colour picker its swatches open, driven with
// real clicks and keys the way a user works them.
#include <windows.h>

#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "graph/pixel.h"
#include "harness/corvane_app.h"

namespace corvane::e2e {

namespace options {
inline constexpr int kPanelButton = 1028;
inline constexpr int kRectangular = 1048, kParametric = 1049, kPolar = 1050;
inline constexpr std::array<int, 8> kGraphSwatches{1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059};
inline constexpr int kBackSwatch = 1062, kAxisSwatch = 1064;
inline constexpr int kShowAxes = 1066, kDefaults = 1068;
inline constexpr int kLineWidth = 1110, kSmoothCurves = 1111, kBreakAtJumps = 1112, kMinorGrid = 1113;
inline constexpr int kRadians = 1114, kDegrees = 1115, kSixDecimals = 1116, kSignificantDigits = 1117;
}  // namespace options

// The system colour picker's fields and buttons.
namespace picker {
inline constexpr int kRed = 706, kGreen = 707, kBlue = 708;
inline constexpr int kOk = IDOK, kCancel = IDCANCEL;
}  // namespace picker

// The options as the dialog shows them, read off the screen and the buttons' check states.
struct ShownOptions {
  int checkedMode = -1;  // 0, 1 or 2; -1 when no mode button is checked
  std::array<Pixel, 8> graphColors{};
  Pixel backColor = 0;
  Pixel axisColor = 0;
  bool showAxes = false;
  int lineWidth = 0;  // the width list's choice, 1 to 3; 0 when nothing is chosen
  bool smoothCurves = false;
  bool breakAtJumps = false;
  bool minorGrid = false;

  bool operator==(const ShownOptions&) const = default;
};
void PrintTo(const ShownOptions& shown, std::ostream* out);

class OptionsDialog {
 public:
  // Waits for the program's "Options" dialog; found() tells whether it came.
  explicit OptionsDialog(const CorvaneApp& app);

  bool found() const { return dialog_ != nullptr; }
  HWND handle() const { return dialog_; }
  HWND item(int id) const { return GetDlgItem(dialog_, id); }

  // Clicks a control of the dialog with the mouse.
  bool click(int id) const;
  // Clicks OK, Cancel; true once the dialog has gone.
  bool ok() const;
  bool cancel() const;

  // One swatch's colour as painted on the screen, inside the frame of its focus rectangle; none
  // when that is not one solid colour.
  std::optional<Pixel> swatchColor(int id) const;
  // Whether the swatch's frame shows something other than its colour: its focus rectangle.
  bool showsFocusRectangle(int id) const;
  static constexpr int kFocusFrame = 3;  // pixels
  ShownOptions shown() const;
  // Waits until the dialog shows these options (or this swatch this colour), as the screen lags
  // a little behind the painting.
  testing::AssertionResult shows(const ShownOptions& expected) const;
  testing::AssertionResult swatchShows(int id, Pixel expected) const;

  // Clicks the swatch and waits for the colour picker it opens; null when none comes.
  HWND openPicker(int swatchId) const;
  // Clicks the swatch, types the colour into the picker's Red, Green and Blue fields and
  // confirms with the picker's OK. Succeeds once the picker has gone; a failure names the step.
  testing::AssertionResult pickColor(int swatchId, int red, int green, int blue) const;

 private:
  bool clickAndWaitGone(int id) const;

  DWORD processId_;
  HWND dialog_ = nullptr;
};

}  // namespace corvane::e2e
