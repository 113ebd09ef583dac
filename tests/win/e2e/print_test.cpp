// Printing through a real print path: Ctrl+P, the standard print dialog, Wine's printer driver, a
// CUPS scheduler of the test's own whose PDF printer ends the page in a file. Poppler turns the
// page into an image and its words into boxes (both kept beside the screenshots), and the test
// reads them as a person would: one portrait page, the title on top, the axes as long lines in the
// graph's proportions, the scale numbers beside them, the curves in their colours, the legend.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/file_dialog_steps.h"
#include "e2e/owned_dialog.h"
#include "e2e/scratch_folder.h"
#include "graph/graph_picture.h"
#include "graph/page_layout.h"
#include "graph/ticks.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/paths.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "picture_closeness.h"

namespace corvane::e2e {
namespace {

constexpr int kPrinterList = 1139;  // the print dialog's list of printers (cmb4)
constexpr int kPrintWaitMs = 60000;  // the scheduler, ghostscript and the file
constexpr int kDotsPerInch = 100;    // of the page's image
constexpr double kPointsPerInch = 72;

const std::vector<std::string> kCurves{"sin(x)*5", "x^2/4-5"};

std::string Environment(const char* name) {
  char value[MAX_PATH * 2];
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

// A Windows path of the Linux host's root drive as the host names it.
std::string HostPath(std::string path) {
  if (path.size() >= 2 && (path[0] == 'Z' || path[0] == 'z') && path[1] == ':') path.erase(0, 2);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Starts a program of the Linux host as Wine starts one. Wine gives no handle to wait on nor its
// exit status, so the caller waits for the file it writes.
bool StartHostProgram(const std::string& program, const std::string& arguments) {
  std::string command = "Z:\\usr\\bin\\" + program + " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// The file's bytes once complete() finds them whole.
std::optional<std::string> WaitForFile(const std::string& path, const std::function<bool(const std::string&)>& complete) {
  std::optional<std::string> bytes;
  if (!WaitUntil([&] { return (bytes = ReadFileBytes(path)) && complete(*bytes); }, kPrintWaitMs)) return std::nullopt;
  return bytes;
}

bool EndsWithin(const std::string& bytes, const std::string& end, std::size_t tail) {
  return bytes.find(end, bytes.size() > tail ? bytes.size() - tail : 0) != std::string::npos;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

struct Word {
  std::string text;
  double left, top, right, bottom;  // in points from the page's top left
  double centreX() const { return (left + right) / 2; }
  double centreY() const { return (top + bottom) / 2; }
};

struct PageWords {
  int pages = 0;
  double width = 0, height = 0;
  std::vector<Word> words;
};

// pdftotext's boxes of the words: <page width=".." height=".."> and <word xMin=".." ...>text</word>.
PageWords ReadWords(const std::string& html) {
  PageWords page;
  const std::regex pageTag(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), pageTag); it != std::sregex_iterator(); ++it) {
    ++page.pages;
    page.width = std::stod((*it)[1]);
    page.height = std::stod((*it)[2]);
  }
  const std::regex wordTag(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), wordTag); it != std::sregex_iterator(); ++it) {
    std::string text = (*it)[5];
    for (const auto& [entity, character] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
      for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, strlen(entity), character);
    page.words.push_back({text, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return page;
}

std::vector<Word> WordsOf(const PageWords& page, const std::string& text) {
  std::vector<Word> found;
  for (const Word& word : page.words)
    if (word.text == text) found.push_back(word);
  return found;
}

// A dark pixel, as the axes and the text are printed.
bool Dark(std::uint32_t pixel) {
  return (pixel >> 16 & 0xFF) < 110 && (pixel >> 8 & 0xFF) < 110 && (pixel & 0xFF) < 110;
}

// Printed nearly in color: each channel within 70 of it.
bool Printed(std::uint32_t pixel, std::uint32_t color) {
  for (int shift = 0; shift <= 16; shift += 8)
    if (std::abs(int(pixel >> shift & 0xFF) - int(color >> shift & 0xFF)) > 70) return false;
  return true;
}

// The longest line of dark pixels along a column (or a row) of the page, among the columns (rows)
// within three pixels of `at`: a line that curves cross is one line, so a gap of six pixels of
// another colour does not end it.
int LongestDarkLine(const closeness::Raster& page, int at, bool column) {
  constexpr int kGap = 6;
  int longest = 0;
  for (int line = at - 3; line <= at + 3; ++line) {
    int start = -1, lastDark = -1;
    const int length = column ? page.height : page.width;
    for (int i = 0; i < length; ++i) {
      const int x = column ? line : i, y = column ? i : line;
      if (x < 0 || y < 0 || x >= page.width || y >= page.height || !Dark(page.at(x, y))) continue;
      if (lastDark < 0 || i - lastDark > kGap + 1) start = i;
      lastDark = i;
      longest = std::max(longest, lastDark - start + 1);
    }
  }
  return longest;
}

int CountPrinted(const closeness::Raster& page, std::uint32_t color, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, page.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, page.width); ++x) count += Printed(page.at(x, y), color);
  return count;
}

int Pixels(double points) { return int(std::lround(points * kDotsPerInch / kPointsPerInch)); }

class Print : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    folder_ = Environment("CORVANE_PRINT_FOLDER");
    ASSERT_FALSE(folder_.empty()) << "CORVANE_PRINT_FOLDER names no print server";
    DeleteFileA(printed().c_str());
    ASSERT_TRUE(PlotFromStartView(app(), kCurves));
  }

  void TearDown() override {
    if (HWND dialog = WaitForOwnedDialog(app(), kPrinterList, 0)) {
      PressButton(dialog, IDCANCEL);
      WaitUntilClosed(dialog);
    }
  }

  std::string printed() const { return folder_ + "/out/printed.pdf"; }


  // Ctrl+P, the default printer in the print dialog, whatever `choose` does there, OK; then the
  // PDF once all of it is written, its page as an image and its words, the PDF and the image kept
  // beside the screenshots under `kept`.
  void PrintWithCtrlP(const std::string& kept, const std::function<void(HWND)>& choose = {}) {
    const auto lines = app().traceOf([] { ASSERT_TRUE(app().pressKey('P', {VK_CONTROL})); });
    HWND dialog = WaitForOwnedDialog(app(), kPrinterList);
    ASSERT_TRUE(dialog) << "no print dialog";
    EXPECT_EQ(Count(lines, "Print"), 1) << testing::PrintToString(lines);
    EXPECT_FALSE(IsWindowEnabled(app().frame())) << "the frame takes input under the print dialog";
    wchar_t chosen[128] = {};
    GetDlgItemTextW(dialog, kPrinterList, chosen, 128);
    EXPECT_EQ(std::wstring(chosen), L"Corvane_PDF") << "the default printer is not offered";
    if (choose) {
      ASSERT_NO_FATAL_FAILURE(choose(dialog));
    }
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitUntilClosed(dialog));
    ASSERT_TRUE(WaitUntilProgramIdle(app()));
    EXPECT_TRUE(app().openMessageBoxes().empty());

    const auto pdf = WaitForFile(printed(), [](const std::string& bytes) { return EndsWithin(bytes, "%%EOF", 64); });
    ASSERT_TRUE(pdf) << "nothing printed into " << printed();
    const std::string pixmap = folder_ + "/out/page", words = folder_ + "/out/words.html";
    for (const std::string& earlier : {pixmap + ".ppm", words}) DeleteFileA(earlier.c_str());
    ASSERT_TRUE(StartHostProgram("pdftoppm", "-r " + std::to_string(kDotsPerInch) + " -singlefile " +
                                                 Quoted(HostPath(printed())) + " " + Quoted(HostPath(pixmap))));
    ASSERT_TRUE(StartHostProgram("pdftotext", "-bbox " + Quoted(HostPath(printed())) + " " + Quoted(HostPath(words))));
    const auto html = WaitForFile(words, [](const std::string& bytes) { return EndsWithin(bytes, "</html>", 16); });
    ASSERT_TRUE(html) << "pdftotext wrote nothing";
    page_ = ReadWords(*html);
    ASSERT_TRUE(WaitForFile(pixmap + ".ppm", [](const std::string& bytes) {
      int width = 0, height = 0;
      return std::sscanf(bytes.c_str(), "P6 %d %d 255", &width, &height) == 2 &&
             bytes.size() >= std::size_t(width) * height * 3;
    })) << "pdftoppm wrote no page";
    const auto image = closeness::ReadPixmap(pixmap + ".ppm");
    ASSERT_TRUE(image);
    image_ = *image;
    EXPECT_TRUE(SaveImage(Image{image_.width, image_.height, image_.pixels}, ScreenshotPath(kept + ".png")));
    EXPECT_TRUE(CopyFileA(printed().c_str(), ScreenshotPath(kept + ".pdf").c_str(), FALSE));
  }

  std::string folder_;
  PageWords page_;
  closeness::Raster image_;
};

TEST_F(Print, CtrlPPrintsOnePageWithTheTitleTheGraphItsNumbersAndTheLegend) {
  ASSERT_NO_FATAL_FAILURE(PrintWithCtrlP("printed-page"));
  std::string all;
  for (const Word& word : page_.words) all += word.text + " ";
  SCOPED_TRACE("words: " + all);
  EXPECT_EQ(page_.pages, 1);
  EXPECT_LT(page_.width, page_.height) << "not the portrait page the printer has";

  // The title above everything else, centred on the page; everything a quarter of an inch or more
  // from the paper's edges, where a printer can print.
  const auto titles = WordsOf(page_, "Untitled");
  ASSERT_EQ(titles.size(), 1u);
  constexpr double kEdge = kPointsPerInch / 4;
  for (const Word& word : page_.words) {
    if (word.text != "Untitled") {
      EXPECT_GT(word.top, titles[0].bottom) << word.text;
    }
    EXPECT_TRUE(word.left > kEdge && word.top > kEdge && word.right < page_.width - kEdge &&
                word.bottom < page_.height - kEdge)
        << word.text << " at the paper's edge";
  }
  EXPECT_NEAR(titles[0].centreX(), page_.width / 2, page_.width * 0.05);

  // The numbers: -5, 0 and 5 below the graph from left to right, and beside it from the top
  // down as 5, 0, -5, each bar's evenly spaced.
  std::vector<Word> numbers;
  for (const char* text : {"-5", "0", "5"})
    for (const Word& word : WordsOf(page_, text)) numbers.push_back(word);
  ASSERT_EQ(numbers.size(), 6u);
  std::sort(numbers.begin(), numbers.end(), [](const Word& a, const Word& b) { return a.top < b.top; });
  std::vector<Word> beside(numbers.begin(), numbers.begin() + 3), below(numbers.begin() + 3, numbers.end());
  std::sort(below.begin(), below.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
  EXPECT_EQ(below[0].text + below[1].text + below[2].text, "-505");
  EXPECT_EQ(beside[0].text + beside[1].text + beside[2].text, "50-5");
  EXPECT_NEAR(below[0].top, below[2].top, 0.5);
  EXPECT_NEAR(beside[0].left, beside[2].left, 0.5);
  const double across = below[1].centreX() - below[0].centreX(), down = beside[1].centreY() - beside[0].centreY();
  EXPECT_NEAR(below[2].centreX() - below[1].centreX(), across, 1);
  EXPECT_NEAR(beside[2].centreY() - beside[1].centreY(), down, 1);

  // The numbers stand as far apart as the canvas's ticks, at one scale across and down; the axes
  // are long lines through the zeros, as long as the graph at that scale (the tick marks and
  // numbers beyond their ends may join them); the curves in their colours between them.
  CoreView core(app().graphSize());
  const GraphPicture picture = DescribeGraph(core.graph());
  const auto columns = HorzScaleTicks(core.graph()), rows = VertScaleTicks(core.graph());
  ASSERT_EQ(columns.size(), 3u);
  ASSERT_EQ(rows.size(), 3u);
  const double scale = Pixels(across) / double(columns[1].pixel - columns[0].pixel);  // per canvas pixel
  EXPECT_NEAR(Pixels(down), (rows[0].pixel - rows[1].pixel) * scale, 3);
  const int axisX = Pixels(below[1].centreX()), axisY = Pixels(beside[1].centreY());
  const int height = LongestDarkLine(image_, axisX, true), width = LongestDarkLine(image_, axisY, false);
  const double graphWidth = picture.graphWidth * scale, graphHeight = picture.graphHeight * scale;
  EXPECT_GT(width, 0.97 * graphWidth) << width << " pixels of the x axis";
  EXPECT_LT(width, graphWidth + Pixels(20)) << width << " pixels of the x axis";
  EXPECT_GT(height, 0.97 * graphHeight) << height << " pixels of the y axis";
  EXPECT_LT(height, graphHeight + Pixels(20)) << height << " pixels of the y axis";
  const int left = axisX - int(graphWidth / 2), top = axisY - int(graphHeight / 2);
  for (int curve = 0; curve < 2; ++curve)
    EXPECT_GT(CountPrinted(image_, GraphOptions{}.graphColors[curve], left, top, left + int(graphWidth),
                           top + int(graphHeight)),
              200)
        << kCurves[curve];

  // The legend under the numbers: each equation on its line beside a sample of its colour.
  for (int curve = 0; curve < 2; ++curve) {
    const std::string name = "y" + std::to_string(curve + 1);
    const auto names = WordsOf(page_, name);
    const auto equations = WordsOf(page_, kCurves[curve]);
    ASSERT_EQ(names.size(), 1u) << name;
    ASSERT_EQ(equations.size(), 1u) << kCurves[curve];
    EXPECT_NEAR(names[0].top, equations[0].top, 0.5);
    EXPECT_LT(names[0].right, equations[0].left);
    EXPECT_GT(names[0].top, below[0].bottom);
    const int row = Pixels(names[0].centreY());
    EXPECT_GT(CountPrinted(image_, GraphOptions{}.graphColors[curve], Pixels(names[0].left) - Pixels(30), row - 3,
                           Pixels(names[0].left), row + 4),
              5)
        << "no sample beside " << name;
  }
  EXPECT_LT(WordsOf(page_, "y1")[0].top, WordsOf(page_, "y2")[0].top);
}

// The printer's properties from the print dialog, as a user opens them: Landscape on their page,
// OK.
void ChooseLandscape(HWND printDialog) {
  constexpr int kPropertiesButton = 1025;  // psh2
  PressButton(printDialog, kPropertiesButton);
  DWORD process = 0;
  GetWindowThreadProcessId(printDialog, &process);
  HWND sheet = nullptr;
  HWND landscape = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND window : TopLevelWindows(process, kDialogClass))
      if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == printDialog) sheet = window;
    if (!sheet) return false;
    for (HWND child : ChildWindows(sheet))
      if (ClassNameOf(child) == "Button" && TextOf(child).find("Landscape") != std::string::npos) landscape = child;
    return landscape != nullptr;
  })) << "no printer properties with a Landscape button";
  SendMessageA(landscape, BM_SETCHECK, BST_CHECKED, 0);
  PostMessageA(GetParent(landscape), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(landscape), BN_CLICKED),
               reinterpret_cast<LPARAM>(landscape));
  PressButton(sheet, IDOK);
  ASSERT_TRUE(WaitUntilClosed(sheet));
}

// The page as it reads when the sheet is turned a quarter to the right: the printer takes the
// landscape page on its portrait sheet, the page's top along the sheet's left edge.
PageWords TurnedToLandscape(const PageWords& sheet) {
  PageWords page{sheet.pages, sheet.height, sheet.width, {}};
  for (const Word& word : sheet.words)
    page.words.push_back({word.text, sheet.height - word.bottom, word.left, sheet.height - word.top, word.right});
  return page;
}

TEST_F(Print, ALandscapePageFitsTheGraphToItsHeightBelowTheTitle) {
  ASSERT_NO_FATAL_FAILURE(PrintWithCtrlP("printed-page-landscape", ChooseLandscape));
  EXPECT_EQ(page_.pages, 1);
  const auto sideways = WordsOf(page_, "Untitled");
  ASSERT_EQ(sideways.size(), 1u);
  EXPECT_GT(sideways[0].bottom - sideways[0].top, sideways[0].right - sideways[0].left)
      << "the title does not run along the sheet's long side: not the landscape page chosen";

  const PageWords page = TurnedToLandscape(page_);
  const auto titles = WordsOf(page, "Untitled");
  EXPECT_NEAR(titles[0].centreX(), page.width / 2, page.width * 0.05);
  EXPECT_LT(titles[0].top, (kPageMarginInches + 0.25) * kPointsPerInch) << "the title is not at the top";
  // The legend's last line ends near the bottom margin: the picture is as high as the page allows
  // and narrower than it.
  const auto last = WordsOf(page, "y2");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_GT(last[0].bottom, page.height - kPageMarginInches * kPointsPerInch - 20);
  EXPECT_GT(last[0].left, kPageMarginInches * kPointsPerInch + 20);
  for (const Word& word : page.words) {
    EXPECT_LT(word.bottom, page.height - kPointsPerInch / 4) << word.text;
    if (word.text != "Untitled") {
      EXPECT_GT(word.top, titles[0].bottom) << word.text;
    }
  }
}

// Last, as it leaves the shared run with a named document. The print dialog starts from the
// landscape page chosen before.
TEST_F(Print, ASavedDocumentsPageCarriesItsNameOnThePageChosenBefore) {
  const ScratchFolder documents;
  ASSERT_TRUE(documents.created());
  ASSERT_TRUE(AnswerFileDialog(app(), [] { app().menu(menu::kSaveAs); }, documents / "sine waves"));
  ASSERT_NO_FATAL_FAILURE(PrintWithCtrlP("printed-page-named"));
  const PageWords page = TurnedToLandscape(page_);
  const auto first = WordsOf(page, "sine"), second = WordsOf(page, "waves");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NEAR(first[0].top, second[0].top, 0.5);
  EXPECT_LT(first[0].right, second[0].left);
  EXPECT_NEAR((first[0].left + second[0].right) / 2, page.width / 2, page.width * 0.05);
  EXPECT_TRUE(WordsOf(page, "Untitled").empty());
  for (const Word& word : page.words) {
    if (word.text != "sine" && word.text != "waves") {
      EXPECT_GT(word.top, first[0].bottom) << word.text;
    }
  }
}

}  // namespace
}  // namespace corvane::e2e
