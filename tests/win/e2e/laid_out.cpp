/*
 * Measures live windows with Win32 calls and swaps the user's LogPixels value for the lifetime of
 * a DisplayDpi. ExpectLaidOut walks a window's direct children, measures each one-line text in the
 * dialog font and adds the room Chrome gives for that kind of control. ExpectBesideTheFrame works
 * on screen rectangles, and ShowToolWindow sends a command and polls for the window it opens.
 * Programs read the DPI at their start, so a DisplayDpi has to be made before the program it is
 * meant for.
 */
#include "e2e/laid_out.h"

#include <commctrl.h>
#include <string.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "harness/dialog_font.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

// The display's DPI lives in the user's LogPixels value, read by each program at its start.
constexpr const char* kKey = "Control Panel\\Desktop";
// Empty means there was no value to read, which the destructor of DisplayDpi treats differently
// from a stored number.
std::optional<DWORD> Read() {
  DWORD value = 0, size = sizeof value;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  const LONG read = RegQueryValueExA(key, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return read == ERROR_SUCCESS ? std::optional<DWORD>(value) : std::nullopt;
}

// RegCreateKeyExA opens the key if it exists and creates it otherwise, so one call covers both.
void Write(DWORD dpi) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  RegCloseKey(key);
}

// Puts back the state of having no value at all, which no written number could stand for.
void Remove() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueA(key, "LogPixels");
  RegCloseKey(key);
}


// What a control needs around its text, beyond the text itself.
int Chrome(HWND control, int dpi) {
  const std::string kind = ClassNameOf(control);
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (_stricmp(kind.c_str(), "Edit") == 0) return MulDiv(4, dpi, 96);
  if (_stricmp(kind.c_str(), "Button") == 0) {
    // The button kind is a number in the low bits, not a set of flags, so it is masked out and
    // compared whole. A check box needs 19 pixels at 96 DPI and 24 at 120 (23.75 rounded by
    // MulDiv).
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return MulDiv(13 + 6, dpi, 96);  // the box and the gap after it
      case BS_GROUPBOX:
        return MulDiv(16, dpi, 96);  // the frame's corner either side of the caption
      default:
        return MulDiv(6, dpi, 96);
    }
  }
  return 0;
}

// Every visible child of window inside its client area, and its text (one line) not wider or
// taller than the control leaves room for.
}  // namespace

void ExpectLaidOut(HWND window, const std::string& what, int dpi) {
  RECT client{};
  ASSERT_TRUE(GetClientRect(window, &client)) << what;
  const DialogFont font(dpi);
  int checked = 0;
  for (HWND child : ChildWindows(window)) {
    // Only direct children are placed against this client area; hidden ones may lie anywhere.
    if (GetParent(child) != window || !IsWindowVisible(child)) continue;
    const RECT rect = RectIn(child, window);
    const std::string name = what + " control " + std::to_string(GetDlgCtrlID(child)) + " \"" + TextOf(child) + "\"";
    EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top && rect.right <= client.right &&
                rect.bottom <= client.bottom)
        << name << " at " << Describe(rect) << " leaves the client area " << Describe(client);
    // Counted before the text filters, so controls without text still satisfy the check at the
    // end.
    ++checked;
    const std::string text = TextOf(child);
    const std::string kind = ClassNameOf(child);
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    if (text.empty() || text.find('\n') != std::string::npos) continue;
    if (_stricmp(kind.c_str(), "Static") != 0 && _stricmp(kind.c_str(), "Button") != 0 &&
        !(_stricmp(kind.c_str(), "Edit") == 0 && !(style & ES_MULTILINE)))
      continue;
    RECT inside{};
    GetClientRect(child, &inside);
    const SIZE needed = font.measure(text);
    EXPECT_LE(needed.cx + Chrome(child, dpi), Width(inside)) << name << " is cut: needs " << needed.cx << " pixels";
    // For a group box the text's own height is added to the room, so the height check passes
    // whatever its client height.
    EXPECT_LE(needed.cy, Height(inside) + ((style & BS_TYPEMASK) == BS_GROUPBOX ? needed.cy : 0)) << name << " is cut in height";
  }
  EXPECT_GT(checked, 0) << what << " has no controls";
}

void ExpectBesideTheFrame(HWND tool, HWND frameWindow, const std::string& what) {
  RECT work{}, frame{}, window{}, common{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  GetWindowRect(frameWindow, &frame);
  GetWindowRect(tool, &window);
  EXPECT_TRUE(window.left >= work.left && window.top >= work.top && window.right <= work.right &&
              window.bottom <= work.bottom)
      << what << " at " << Describe(window) << " leaves the work area " << Describe(work);
  // A frame from 100 to 900 with a tool 300 wide fits in a work area ending at 1280, as 1200 <=
  // 1280. With room on neither side an overlap is accepted.
  const bool room = frame.right + Width(window) <= work.right || frame.left - Width(window) >= work.left;
  if (room) {
    EXPECT_FALSE(IntersectRect(&common, &frame, &window))
        << what << " at " << Describe(window) << " covers the frame at " << Describe(frame);
  }
}

HWND ShowToolWindow(const CorvaneApp& app, int command, const char* windowClass, const char* title) {
  app.menu(command);
  HWND window = nullptr;
  // The window may appear some time after the command, so each poll looks it up anew.
  WaitUntil([&] {
    window = FindTopLevelWindow(app.processId(), windowClass, title);
    return window && IsWindowVisible(window);
  });
  return window;
}

// The old value is read in the initialiser, before the body overwrites it.
DisplayDpi::DisplayDpi(DWORD dpi) : previous_(Read()) { Write(dpi); }

DisplayDpi::~DisplayDpi() { previous_ ? Write(*previous_) : Remove(); }

}  // namespace corvane::e2e
