// At 96, 120, 144 and 192 DPI (the display's LogPixels, read by each program at its start) every
// control of the panel, the Immediate window, the Key Points window, the Table of Values, the
// Variables window, Options, Help, About and the Integral dialog lies inside its window's client area at the default size,
// and no control's text is cut (nor a status bar part's or a list column's), measured with the
// dialog font at that DPI; the frame shrunk as
// far as it goes still holds the whole panel. A synthetic WM_DPICHANGED gives the frame the
// suggested rectangle, and so do the tool windows, whose parts grow with the DPI.
#include <windows.h>
#include <commctrl.h>
#include <string.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/console_window.h"
#include "e2e/laid_out.h"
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

// The header and every cell of the Key Points list fit their columns.
void ExpectKeyPointsFit(const CorvaneApp& app, int dpi) {
  HWND window = ShowToolWindow(app, menu::kKeyPoints, "KeyPoints", "Key Points");
  ASSERT_TRUE(window) << "no Key Points window";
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

  HWND immediate = ShowToolWindow(app, menu::kImmediate, "Immediate", "Corvane: Immediate");
  ASSERT_TRUE(immediate);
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

  // A row with a value and one "not defined", from a name only a typed equation reads.
  const ConsoleWindow typed(app);
  ASSERT_TRUE(typed.enterWithKey("a=2"));
  app.menu(menu::kImmediate);
  ASSERT_TRUE(EnterEquations(app, {"sin(x)", "x/4", "a*k*x"}));
  HWND variables = ShowToolWindow(app, menu::kVariables, kDialogClass, "Variables");
  ASSERT_TRUE(variables);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(GetDlgItem(variables, variables::kFirstRowId + variables::kRowIdStep)) ==
                                     "not defined"; }));
  ExpectLaidOut(variables, "Variables window", dpi);
  ExpectBesideTheFrame(variables, app.frame(), "the Variables window");
  KeepScreenshot(variables, dpi, "variables");
  app.menu(menu::kVariables);
  ASSERT_TRUE(EnterEquations(app, {"sin(x)", "x/4"}));

  const struct {
    const char* name;
    int command;
    int control;
  } boxes[] = {{"options", menu::kOptions, 1066},
               {"help", menu::kHelp, 1069},
               {"about", menu::kAbout, 1034},
               {"integral", menu::kIntegral, integral::kFrom}};
  for (const auto& box : boxes) {
    app.menu(box.command);
    HWND dialog = WaitForOwnedDialog(app, box.control);
    ASSERT_TRUE(dialog) << "no " << box.name << " box";
    ExpectLaidOut(dialog, box.name, dpi);
    KeepScreenshot(dialog, dpi, box.name);
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilClosed(dialog)) << box.name;
  }

  HWND table = ShowToolWindow(app, menu::kTableOfValues, kDialogClass, table::kTitle);
  ASSERT_TRUE(table);
  ExpectLaidOut(table, "Table of Values", dpi);
  ExpectBesideTheFrame(table, app.frame(), "the Table of Values");
  KeepScreenshot(table, dpi, "table-of-values");
  app.menu(menu::kTableOfValues);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(table); }));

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

// Each tool window takes the rectangle the system suggests for a new DPI, and its parts grow with
// it: the console's input line and button, the Key Points list's columns.
TEST(DpiChange, ToolWindowsTakeTheSuggestedRectangleAndScaleTheirParts) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  const auto tellNewDpi = [&](HWND window) {
    RECT before{};
    GetWindowRect(window, &before);
    const RECT suggested{work.left + 30, work.top + 40, work.left + 30 + Width(before) * 3 / 2,
                         work.top + 40 + Height(before) * 3 / 2};
    const RemoteBuffer remote(window, sizeof suggested);
    EXPECT_TRUE(remote.write(&suggested, sizeof suggested));
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(remote.at()));
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_EQ(Describe(after), Describe(suggested));
  };

  HWND immediate = ShowToolWindow(app, menu::kImmediate, "Immediate", "Corvane: Immediate");
  ASSERT_TRUE(immediate);
  HWND console = FindWindowExA(immediate, nullptr, kDialogClass, nullptr);
  ASSERT_TRUE(console);
  const auto heightOf = [&](int id) { RECT r{}; GetWindowRect(GetDlgItem(console, id), &r); return Height(r); };
  const int input = heightOf(1046), button = heightOf(1);
  tellNewDpi(immediate);
  EXPECT_EQ(heightOf(1046), MulDiv(input, 144, 96));
  EXPECT_EQ(heightOf(1), MulDiv(button, 144, 96));
  ExpectLaidOut(console, "Immediate window after the change", 96);

  HWND keyPoints = ShowToolWindow(app, menu::kKeyPoints, "KeyPoints", "Key Points");
  ASSERT_TRUE(keyPoints);
  HWND list = FindWindowExA(keyPoints, nullptr, "SysListView32", nullptr);
  ASSERT_TRUE(list);
  const auto lastColumn = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 3, 0));
  tellNewDpi(keyPoints);
  EXPECT_EQ(static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 3, 0)), MulDiv(lastColumn, 144, 96));
}

}  // namespace
}  // namespace corvane::e2e
