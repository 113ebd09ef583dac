// At 96, 120, 144 and 192 DPI (the display's LogPixels, read by each program at its start) every
// control of the panel, the Immediate window, the Key Points window, Options, Help and About lies
// inside its window's client area at the default size, and no control's text is cut (nor a status
// bar part's or a list column's), measured with the dialog font at that DPI; the frame shrunk as
// far as it goes still holds the whole panel. A synthetic WM_DPICHANGED gives the frame the
// suggested rectangle.
#include <windows.h>
#include <commctrl.h>
#include <string.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/owned_dialog.h"
#include "graph/key_point_rows.h"
#include "graph/readout_text.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/dialog_font.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/remote_buffer.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {


// Sets the display's DPI for programs started from now on; the previous one comes back after.
class DisplayDpi {
 public:
  explicit DisplayDpi(DWORD dpi) : previous_(Read()) { Write(dpi); }
  ~DisplayDpi() { previous_ ? Write(*previous_) : Remove(); }
  DisplayDpi(const DisplayDpi&) = delete;
  DisplayDpi& operator=(const DisplayDpi&) = delete;

 private:
  static constexpr const char* kKey = "Control Panel\\Desktop";
  static std::optional<DWORD> Read() {
    DWORD value = 0, size = sizeof value;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    const LONG read = RegQueryValueExA(key, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return read == ERROR_SUCCESS ? std::optional<DWORD>(value) : std::nullopt;
  }
  static void Write(DWORD dpi) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
      return;
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(key);
  }
  static void Remove() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, "LogPixels");
    RegCloseKey(key);
  }
  std::optional<DWORD> previous_;
};

// What a control needs around its text, beyond the text itself.
int Chrome(HWND control, int dpi) {
  const std::string kind = ClassNameOf(control);
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (_stricmp(kind.c_str(), "Edit") == 0) return MulDiv(4, dpi, 96);
  if (_stricmp(kind.c_str(), "Button") == 0) {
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
void ExpectLaidOut(HWND window, const std::string& what, int dpi) {
  RECT client{};
  ASSERT_TRUE(GetClientRect(window, &client)) << what;
  const DialogFont font(dpi);
  int checked = 0;
  for (HWND child : ChildWindows(window)) {
    if (GetParent(child) != window || !IsWindowVisible(child)) continue;
    const RECT rect = RectIn(child, window);
    const std::string name = what + " control " + std::to_string(GetDlgCtrlID(child)) + " \"" + TextOf(child) + "\"";
    EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top && rect.right <= client.right &&
                rect.bottom <= client.bottom)
        << name << " at " << Describe(rect) << " leaves the client area " << Describe(client);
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
    EXPECT_LE(needed.cy, Height(inside) + ((style & BS_TYPEMASK) == BS_GROUPBOX ? needed.cy : 0)) << name << " is cut in height";
  }
  EXPECT_GT(checked, 0) << what << " has no controls";
}

void KeepScreenshot(HWND window, int dpi, const std::string& name) {
  RECT area{};
  GetWindowRect(window, &area);
  const std::string path = ScreenshotPath("dpi-" + std::to_string(dpi) + "/" + name + ".bmp");
  EXPECT_TRUE(SaveImage(CaptureScreen(area), path)) << path;
}

constexpr int kCoordinatesPart = 0;
constexpr int kReadoutPart = 1;

// Each status bar part's text fits in its part.
void ExpectStatusTextsFit(const CorvaneApp& app, const std::vector<int>& parts, const std::string& when, int dpi) {
  const DialogFont font(dpi);
  for (const int part : parts) {
    const std::string text = app.statusText(part);
    const RECT rect = StatusBarPartRect(app.statusBar(), part);
    EXPECT_FALSE(text.empty()) << when << ": status bar part " << part << " is empty";
    EXPECT_LE(font.measure(text).cx + TextPadding(dpi), Width(rect))
        << when << ": status bar part " << part << " cuts \"" << text << "\" at " << Describe(rect);
  }
}

// The real pointer near the graph's lower left corner of the start view: two negative numbers
// with their decimals, as the core writes them for the graph's size now.
bool ShowCoordinates(const CorvaneApp& app) {
  const SIZE graph = app.graphSize();
  CoreView core(graph);
  const RECT onScreen = ClientOnScreen(app.control(control::kGraph));
  if (!BringToFront(app.frame())) return false;
  MovePointerTo({onScreen.left + 1, onScreen.top + graph.cy - 2});
  return app.waitForStatusText(kCoordinatesPart, PointerReadout(core.graph(), 1, graph.cy - 2));
}

// A tool window lies inside the work area, and clear of the frame where the work area has the
// room beside it.
void ExpectBesideTheFrame(HWND tool, HWND frameWindow, const std::string& what) {
  RECT work{}, frame{}, window{}, common{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  GetWindowRect(frameWindow, &frame);
  GetWindowRect(tool, &window);
  EXPECT_TRUE(window.left >= work.left && window.top >= work.top && window.right <= work.right &&
              window.bottom <= work.bottom)
      << what << " at " << Describe(window) << " leaves the work area " << Describe(work);
  const bool room = frame.right + Width(window) <= work.right || frame.left - Width(window) >= work.left;
  if (room) {
    EXPECT_FALSE(IntersectRect(&common, &frame, &window))
        << what << " at " << Describe(window) << " covers the frame at " << Describe(frame);
  }
}

// The header and every cell of the Key Points list fit their columns.
void ExpectKeyPointsFit(const CorvaneApp& app, int dpi) {
  app.menu(menu::kKeyPoints);
  HWND window = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    window = FindTopLevelWindow(app.processId(), "KeyPoints", "Key Points");
    return window && IsWindowVisible(window);
  })) << "no Key Points window";
  HWND list = FindWindowExA(window, nullptr, "SysListView32", nullptr);
  ASSERT_TRUE(list);
  ExpectLaidOut(window, "Key Points window", dpi);
  ExpectBesideTheFrame(window, app.frame(), "the Key Points window");
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(WaitUntil([&] { return !(rows = ListViewRows(list, 4)).empty(); })) << "no key points listed";
  const DialogFont font(dpi);
  for (int column = 0; column < 4; ++column) {
    const int width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0));
    std::vector<std::string> texts{kKeyPointColumns[column]};
    for (const auto& row : rows) texts.push_back(row[column]);
    for (const std::string& text : texts)
      EXPECT_LE(font.measure(text).cx + 2 * TextPadding(dpi), width)
          << "Key Points column " << column << " cuts \"" << text << "\"";
  }
  KeepScreenshot(window, dpi, "key-points");
  app.menu(menu::kKeyPoints);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
}


class HighDpi : public testing::TestWithParam<int> {};

TEST_P(HighDpi, EveryWindowShowsAllItsControlsUncut) {
  const int dpi = GetParam();
  const DisplayDpi display(dpi);
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");

  // The frame at its default size within the work area holds the whole panel above the status bar.
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  RECT frame{};
  GetWindowRect(app.frame(), &frame);
  EXPECT_LE(Width(frame), Width(work));
  EXPECT_LE(Height(frame), Height(work));
  ASSERT_TRUE(PlotFromStartView(app, {"sin(x)", "x/4"}));
  ExpectLaidOut(app.frame(), "frame", dpi);
  ExpectLaidOut(app.panel(), "panel", dpi);
  KeepScreenshot(app.frame(), dpi, "main-window");
  ExpectKeyPointsFit(app, dpi);

  app.menu(menu::kImmediate);
  HWND immediate = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    immediate = FindTopLevelWindow(app.processId(), "Immediate", "Corvane: Immediate");
    return immediate && IsWindowVisible(immediate);
  }));
  HWND console = FindWindowExA(immediate, nullptr, kDialogClass, nullptr);
  ASSERT_TRUE(console);
  ExpectLaidOut(console, "Immediate window", dpi);
  ExpectBesideTheFrame(immediate, app.frame(), "the Immediate window");
  // Its default size grew with the DPI from 420 by 360 pixels at 96.
  RECT consoleWindow{};
  GetWindowRect(immediate, &consoleWindow);
  EXPECT_EQ(Width(consoleWindow), MulDiv(420, dpi, 96));
  EXPECT_EQ(Height(consoleWindow), MulDiv(360, dpi, 96));
  KeepScreenshot(immediate, dpi, "immediate-window");
  app.menu(menu::kImmediate);

  const struct {
    const char* name;
    int command;
    int control;
  } boxes[] = {{"options", menu::kOptions, 1066}, {"help", menu::kHelp, 1069}, {"about", menu::kAbout, 1034}};
  for (const auto& box : boxes) {
    app.menu(box.command);
    HWND dialog = WaitForOwnedDialog(app, box.control);
    ASSERT_TRUE(dialog) << "no " << box.name << " box";
    ExpectLaidOut(dialog, box.name, dpi);
    KeepScreenshot(dialog, dpi, box.name);
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilClosed(dialog)) << box.name;
  }

  // The status bar's texts: the coordinates under the pointer and a trace readout.
  ASSERT_TRUE(ShowCoordinates(app)) << app.statusText(kCoordinatesPart);
  app.menu(menu::kTrace);
  ASSERT_TRUE(WaitUntil([&] { return !app.statusText(kReadoutPart).empty(); })) << "no trace readout";
  ExpectStatusTextsFit(app, {kCoordinatesPart, kReadoutPart}, "default size", dpi);
  app.menu(menu::kTrace);

  // Shrunk as far as the frame lets itself go, it still shows the whole panel.
  ASSERT_TRUE(SetWindowPos(app.frame(), nullptr, work.left, work.top, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE));
  GetWindowRect(app.frame(), &frame);
  EXPECT_GT(Height(frame), 50) << "the frame has no minimum";
  ExpectLaidOut(app.frame(), "smallest frame", dpi);
  ExpectLaidOut(app.panel(), "panel in the smallest frame", dpi);
  ASSERT_TRUE(ShowCoordinates(app)) << app.statusText(kCoordinatesPart);
  ExpectStatusTextsFit(app, {kCoordinatesPart}, "smallest frame", dpi);
  KeepScreenshot(app.frame(), dpi, "smallest-main-window");
  ParkCursor();
}

INSTANTIATE_TEST_SUITE_P(HighDpi, HighDpi, testing::Values(96, 120, 144, 192),
                         [](const auto& info) { return "At" + std::to_string(info.param); });

// The system tells the frame of a new DPI with the rectangle it suggests; the frame takes it and
// lays its panel out again inside it.
TEST(DpiChange, FrameTakesTheSuggestedRectangleAndLaysOutAgain) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  RECT before{};
  GetWindowRect(app.frame(), &before);
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  // What the system suggests for 96 to 144 DPI: the same size to the eye, half as many pixels more.
  const RECT suggested{work.left + 20, work.top + 10, work.left + 20 + Width(before) * 3 / 2,
                       work.top + 10 + Height(before) * 3 / 2};
  ASSERT_LE(suggested.right, work.right) << "the screen is too small for this test";
  ASSERT_LE(suggested.bottom, work.bottom) << "the screen is too small for this test";

  // The rectangle travels in the program's own memory, as the system's does.
  const RemoteBuffer remote(app.frame(), sizeof suggested);
  ASSERT_TRUE(remote.write(&suggested, sizeof suggested));
  const std::size_t from = app.trace().size();
  SendMessageA(app.frame(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(remote.at()));

  RECT after{};
  GetWindowRect(app.frame(), &after);
  EXPECT_EQ(Describe(after), Describe(suggested));
  EXPECT_TRUE(app.trace().waitForLine("SizeChanged", from, kWaitMs));
  RECT client{};
  GetClientRect(app.frame(), &client);
  const RECT panel = RectIn(app.panel(), app.frame());
  EXPECT_EQ(panel.left, 0);
  EXPECT_EQ(Width(panel), Width(client));
  // The graph's margins grew with the DPI, by half.
  const RECT graph = app.rectInPanel(control::kGraph);
  EXPECT_GT(Width(graph), 10);
  EXPECT_EQ(RectIn(app.control(control::kHorzScale), app.panel()).top, graph.bottom);
  ExpectLaidOut(app.panel(), "panel after the change", 96);
}

}  // namespace
}  // namespace corvane::e2e
