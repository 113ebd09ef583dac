// The Help and About boxes of the Help menu, as a user sees and closes them.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/owned_dialog.h"
#include "e2e/scratch_folder.h"
#include "harness/case_name.h"
#include "harness/ids.h"
#include "harness/image.h"
#include "harness/paths.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kHelpText = 1069;
constexpr int kWebButton = 1034;

// The text the program carries as its Help resource.
std::string HelpTextSource() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "resources" / "help.txt";
  return ReadFileBytes(path.string()).value_or("");
}

std::vector<std::string> LinesEndedByCrLf(const std::string& text, std::string& rest) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  rest = text.substr(start);
  return lines;
}

LONG StyleOf(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

struct Box {
  const char* name;
  int command;
  int control;  // a control only this box has
  const char* trace;
};

const Box kHelp{"Help", menu::kHelp, kHelpText, "Help"};
const Box kAbout{"About", menu::kAbout, kWebButton, "About"};

class HelpAndAbout : public SharedRun {
 protected:
  void TearDown() override {
    for (const Box& box : {kHelp, kAbout})
      if (HWND open = WaitForOwnedDialog(app(), box.control, 0)) {
        PressButton(open, IDCANCEL);
        WaitUntilClosed(open);
      }
  }

  // Chooses the box's menu item; the box once it shows, with the trace lines written meanwhile.
  static HWND Open(const Box& box, std::vector<std::string>& lines) {
    HWND shown = nullptr;
    lines = app().traceOf([&] {
      app().menu(box.command);
      shown = WaitForOwnedDialog(app(), box.control);
    });
    return shown;
  }

  static void KeepScreenshot(HWND box, const std::string& name) {
    RECT area{};
    GetWindowRect(box, &area);
    const std::string path = ScreenshotPath(name);
    EXPECT_TRUE(SaveImage(CaptureScreen(area), path)) << path;
  }

  static void ExpectOkButton(HWND box) {
    HWND ok = GetDlgItem(box, IDOK);
    ASSERT_TRUE(ok);
    EXPECT_EQ(TextOf(ok), "OK");
    EXPECT_EQ(StyleOf(ok) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  }
};

TEST_F(HelpAndAbout, HelpShowsTheTwentyEightLinesInAReadOnlyFieldWithoutScrollBars) {
  std::vector<std::string> lines;
  HWND box = Open(kHelp, lines);
  ASSERT_TRUE(box) << "no Help box";
  EXPECT_EQ(Count(lines, "Help"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(TextOf(box), "Corvane Help");
  EXPECT_FALSE(IsWindowEnabled(app().frame())) << "the frame takes input under the Help box";

  HWND field = GetDlgItem(box, kHelpText);
  const std::string shown = TextOf(field);
  EXPECT_EQ(shown, HelpTextSource());
  std::string rest;
  const auto helpLines = LinesEndedByCrLf(shown, rest);
  ASSERT_EQ(helpLines.size(), 28u);
  EXPECT_EQ(rest, "") << "text after the last line break";
  EXPECT_EQ(helpLines.front(), "Builtin Functions:");
  EXPECT_EQ(helpLines.back(), "=       equals (assignment)");
  EXPECT_EQ(shown.size(), 999u);

  const LONG style = StyleOf(field);
  for (LONG wanted : {LONG(ES_MULTILINE), LONG(ES_READONLY), LONG(WS_TABSTOP)})
    EXPECT_EQ(style & wanted, wanted) << std::hex << "style " << style << " lacks " << wanted;
  // The dialog manager draws a bordered edit with the sunken client edge instead.
  EXPECT_TRUE((style & WS_BORDER) || (GetWindowLongA(field, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
      << "no border";
  EXPECT_EQ(style & (WS_VSCROLL | WS_HSCROLL), 0) << "scroll bars";
  ExpectOkButton(box);
  KeepScreenshot(box, "help-box.bmp");

  PressButton(box, IDOK);
  EXPECT_TRUE(WaitUntilClosed(box));
  EXPECT_TRUE(IsWindowEnabled(app().frame()));
}

TEST_F(HelpAndAbout, AboutNamesTitleAndHostAndStaysOpenWhenTheWebButtonIsPressed) {
  std::vector<std::string> lines;
  HWND box = Open(kAbout, lines);
  ASSERT_TRUE(box) << "no About box";
  EXPECT_EQ(Count(lines, "About"), 1) << testing::PrintToString(lines);
  EXPECT_FALSE(IsWindowEnabled(app().frame())) << "the frame takes input under the About box";

  HWND web = GetDlgItem(box, kWebButton);
  const std::string host = TextOf(web);
  ASSERT_NE(host, "");
  EXPECT_EQ(host.find(' '), std::string::npos) << host;
  EXPECT_EQ(TextOf(box), "About Corvane 1.0 - " + host);
  EXPECT_EQ(StyleOf(web) & WS_TABSTOP, WS_TABSTOP);
  ExpectOkButton(box);

  std::vector<std::string> texts;
  for (HWND child : ChildWindows(box))
    if (ClassNameOf(child) == "Static") texts.push_back(TextOf(child));
  ASSERT_EQ(texts.size(), 4u) << testing::PrintToString(texts);
  for (const std::string& text : texts) EXPECT_NE(text, "");
  EXPECT_EQ(texts.back(), host) << "the last line names the maker's host";
  KeepScreenshot(box, "about-box.bmp");

  for (int press = 0; press < 2; ++press) {
    PressButton(box, kWebButton);
    ASSERT_TRUE(WaitUntilProgramIdle(app()));
  }
  EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box)) << "the About box closed";

  PressButton(box, IDOK);
  EXPECT_TRUE(WaitUntilClosed(box));
  EXPECT_TRUE(IsWindowEnabled(app().frame()));
}

class EscapeKey : public HelpAndAbout, public testing::WithParamInterface<Box> {};

TEST_P(EscapeKey, ClosesTheBox) {
  std::vector<std::string> lines;
  HWND box = Open(GetParam(), lines);
  ASSERT_TRUE(box);
  ASSERT_TRUE(BringToFront(box));
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntilClosed(box));
  EXPECT_TRUE(WaitUntil([] { return IsWindowEnabled(app().frame()) != FALSE; }, 5000));
}

INSTANTIATE_TEST_SUITE_P(HelpAndAbout, EscapeKey, testing::Values(kHelp, kAbout),
                         ByName());

}  // namespace
}  // namespace corvane::e2e
