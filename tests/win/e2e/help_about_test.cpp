// The Help and About boxes of the Help menu, as a user sees and closes them.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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
  // The path climbs three levels from this source file's folder, so moving this file to another
  // depth breaks it, and the source tree must be there when the test runs.
  const auto path = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "resources" / "help.txt";
  // A file that cannot be read gives an empty text. That would pass the starts_with check in the
  // Help test, but the line count check after it stops the test.
  return ReadFileBytes(path.string()).value_or("");
}

// Splits at each CR LF and puts what follows the last one into rest: "a\r\nb" gives the line "a"
// and the rest "b". Empty lines are kept, so an index here is also the line's number in the text;
// a text ending in a line break leaves rest empty.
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
  // The tests share one running program, and a fatal assertion can leave a box open with the frame
  // disabled under it. Closing either box here lets the next test start with a usable frame.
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
    // The wait for the box is inside the traced action, so the lines cover everything from the
    // command until the box shows. If it never shows, shown is null and the caller must check it.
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
    // A fatal assertion leaves only this helper; the calling test goes on with its next statement.
    ASSERT_TRUE(ok);
    EXPECT_EQ(TextOf(ok), "OK");
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared whole.
    EXPECT_EQ(StyleOf(ok) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  }
};

// The x of each line's character at column in the field, for lines first to last.
std::vector<int> ColumnPositions(HWND field, int first, int last, int column) {
  std::vector<int> xs;
  for (int line = first; line <= last; ++line) {
    // The line numbers are the edit control's own. They agree with the indexes of the split text
    // only as long as the field wraps no line.
    const auto start = SendMessageA(field, EM_LINEINDEX, line, 0);
    // The x sits in the low word as a signed 16-bit number; the cast keeps positions left of the
    // field negative, so 0xFFFB reads as -5 and not 65531.
    xs.push_back(static_cast<short>(LOWORD(SendMessageA(field, EM_POSFROMCHAR, start + column, 0))));
  }
  return xs;
}

// Looks for the first neighbouring pair that differs. An empty list or a single value passes, so a
// caller must check separately that enough was measured.
bool AllEqual(const std::vector<int>& values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

TEST_F(HelpAndAbout, HelpShowsTheLanguageAndTheKeysInAlignedColumnsAndScrolls) {
  std::vector<std::string> lines;
  HWND box = Open(kHelp, lines);
  ASSERT_TRUE(box) << "no Help box";
  EXPECT_EQ(Count(lines, "Help"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(TextOf(box), "Corvane Help");
  // A modal dialog disables its owner while it is open.
  EXPECT_FALSE(IsWindowEnabled(app().frame())) << "the frame takes input under the Help box";

  HWND field = GetDlgItem(box, kHelpText);
  const std::string shown = TextOf(field);
  const std::string language = HelpTextSource();
  // Because the shown text begins with the resource text, a line index found in languageLines
  // below is also valid in the field.
  ASSERT_TRUE(shown.starts_with(language)) << shown;
  std::string rest;
  const auto helpLines = LinesEndedByCrLf(shown, rest);
  EXPECT_EQ(rest, "") << "text after the last line break";
  const auto languageLines = LinesEndedByCrLf(language, rest);
  // Also guards the accesses below: back() and the search from the third line need a list that is
  // long enough.
  ASSERT_GT(languageLines.size(), 28u);
  EXPECT_EQ(languageLines.back(), "=       equals (assignment)");
  for (const char* line : {"if(c,a)        a where c holds, undefined elsewhere", "ln(x)          natural logarithm of x, same as log(x)",
                           "== !=   equal, not equal; 1<x<3 means 1<x and x<3"})
    EXPECT_NE(std::find(helpLines.begin(), helpLines.end(), line), helpLines.end()) << line;
  // The functions run from line 2 to the first empty line, the operators from their title to the end.
  const int lastFunction = static_cast<int>(std::find(languageLines.begin() + 2, languageLines.end(), "") - languageLines.begin()) - 1;
  // The added 1 steps over the title to the first operator.
  const int firstOperator = static_cast<int>(std::find(languageLines.begin(), languageLines.end(),
                                                       "Operators from highest precedence to least:") - languageLines.begin()) + 1;
  const int lastOperator = static_cast<int>(languageLines.size()) - 1;

  // The keys follow under their own titles, from the menus and from the windows that take them.
  const auto keys = std::find(helpLines.begin(), helpLines.end(), "Keys:");
  ASSERT_NE(keys, helpLines.end()) << shown;
  EXPECT_EQ(*(keys - 1), "") << "no empty line before the keys";
  int keyLine = static_cast<int>(keys - helpLines.begin()) + 1;
  EXPECT_EQ(helpLines[keyLine].substr(0, 6), "Ctrl+N");
  // The first key row sets the column, and the rows after it are measured against that instead of
  // a fixed number.
  const std::size_t column = helpLines[keyLine].find("File > New");
  ASSERT_NE(column, std::string::npos) << helpLines[keyLine];
  for (const char* line : {"Ctrl+I", "Graph > Trace", "Mouse on the graph:", "Wheel", "zoom in or out about the pointer",
                           "Immediate window:", "Modes (Graph menu or Options):", "Parametric"})
    EXPECT_NE(shown.find(line), std::string::npos) << line;

  // In a fixed-pitch font the padded names put the descriptions in one column.
  const auto functions = ColumnPositions(field, 2, lastFunction, 15);
  // Column 15 is where the descriptions start: "ln(x)" has 5 characters and 10 spaces follow.
  EXPECT_TRUE(AllEqual(functions)) << testing::PrintToString(functions);
  // The operators are padded to 8 instead: "== !=" has 5 characters and 3 spaces follow.
  const auto operators = ColumnPositions(field, firstOperator, lastOperator, 8);
  EXPECT_TRUE(AllEqual(operators)) << testing::PrintToString(operators);
  std::vector<int> keyRows;
  // Titles, which end in a colon, and lines too short to reach the column, such as empty ones,
  // have no description to measure and are left out.
  for (int line = keyLine; line < static_cast<int>(helpLines.size()); ++line)
    if (helpLines[line].size() > column && !helpLines[line].ends_with(":"))
      keyRows.push_back(ColumnPositions(field, line, line, static_cast<int>(column)).front());
  // Keeps the comparison after it from passing on a list with few or no rows.
  EXPECT_GT(keyRows.size(), 20u);
  EXPECT_TRUE(AllEqual(keyRows)) << testing::PrintToString(keyRows);
  // Equal positions alone would also result if each query gave the same meaningless value; a
  // description right of its name shows that real positions were read.
  EXPECT_GT(operators.front(), ColumnPositions(field, firstOperator, firstOperator, 0).front())
      << "the operators' column is not right of the names";

  const LONG style = StyleOf(field);
  for (LONG wanted : {LONG(ES_MULTILINE), LONG(ES_READONLY), LONG(WS_TABSTOP), LONG(WS_VSCROLL)})
    EXPECT_EQ(style & wanted, wanted) << std::hex << "style " << style << " lacks " << wanted;
  // The dialog manager draws a bordered edit with the sunken client edge instead.
  EXPECT_TRUE((style & WS_BORDER) || (GetWindowLongA(field, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
      << "no border";
  EXPECT_EQ(style & WS_HSCROLL, 0) << "a horizontal scroll bar";
  ExpectOkButton(box);
  KeepScreenshot(box, "help-box.bmp");

  // The scroll bar brings the last lines into view.
  SendMessageA(field, WM_VSCROLL, SB_BOTTOM, 0);
  // The first visible line can exceed 0 only if the text is taller than the field, so this also
  // shows that there is something to scroll.
  EXPECT_TRUE(WaitUntil([&] { return SendMessageA(field, EM_GETFIRSTVISIBLELINE, 0, 0) > 0; }, 5000));
  KeepScreenshot(box, "help-box-end.bmp");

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
  // The host is taken from the button itself, then the title and the last static text are compared
  // with it, so the three must agree whatever the host is.
  const std::string host = TextOf(web);
  ASSERT_NE(host, "");
  EXPECT_EQ(host.find(' '), std::string::npos) << host;
  EXPECT_EQ(TextOf(box), "About Corvane 1.0 - " + host);
  EXPECT_EQ(StyleOf(web) & WS_TABSTOP, WS_TABSTOP);
  ExpectOkButton(box);

  std::vector<std::string> texts;
  for (HWND child : ChildWindows(box))
    if (ClassNameOf(child) == "Static") texts.push_back(TextOf(child));
  // Fatal, because back() below needs at least one text.
  ASSERT_EQ(texts.size(), 4u) << testing::PrintToString(texts);
  for (const std::string& text : texts) EXPECT_NE(text, "");
  EXPECT_EQ(texts.back(), host) << "the last line names the maker's host";
  KeepScreenshot(box, "about-box.bmp");

  // The second press shows that the box still takes the button after the first. Waiting for the
  // program to go idle each time lets it handle the press before the box is checked.
  for (int press = 0; press < 2; ++press) {
    PressButton(box, kWebButton);
    ASSERT_TRUE(WaitUntilProgramIdle(app()));
  }
  EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box)) << "the About box closed";

  PressButton(box, IDOK);
  EXPECT_TRUE(WaitUntilClosed(box));
  EXPECT_TRUE(IsWindowEnabled(app().frame()));
}

// Takes Open and the clean-up from HelpAndAbout; WithParamInterface adds only GetParam, which lets
// TEST_P run on a fixture that has no parameter of its own.
class EscapeKey : public HelpAndAbout, public testing::WithParamInterface<Box> {};

TEST_P(EscapeKey, ClosesTheBox) {
  std::vector<std::string> lines;
  HWND box = Open(GetParam(), lines);
  ASSERT_TRUE(box);
  // The key is typed as a user would, not sent to a window, so the box must be in front to receive
  // it. The dialog manager then turns Escape into IDCANCEL.
  ASSERT_TRUE(BringToFront(box));
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntilClosed(box));
  EXPECT_TRUE(WaitUntil([] { return IsWindowEnabled(app().frame()) != FALSE; }, 5000));
}

INSTANTIATE_TEST_SUITE_P(HelpAndAbout, EscapeKey, testing::Values(kHelp, kAbout),
                         ByName());

}  // namespace
}  // namespace corvane::e2e
