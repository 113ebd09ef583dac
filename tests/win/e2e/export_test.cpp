// The Export command through the real save dialog: the name the file gets with each of the four
// file types, what it holds, and what is left on disk when the write fails.
#include <windows.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/bitmap_reading.h"
#include "e2e/image_magick.h"
#include "e2e/owned_dialog.h"
#include "e2e/scratch_folder.h"
#include "e2e/stored_preferences.h"
#include "graph/graph_picture.h"
#include "graph/svg_file.h"
#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/metafile_playback.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "png_reading.h"

namespace corvane::e2e {
namespace {

constexpr int kExportAccelerator = 40011;
constexpr int kExportButton = 1029;
constexpr int kFileNameEdit = 1152;  // the save dialog's file name field (edt1)
constexpr int kFileTypeList = 1136;  // its list of file types (cmb1)

// The file types in the order the save dialog lists them.
enum class FileType { Bitmap, Png, Svg, Metafile };

const char* TypeName(FileType type) {
  constexpr const char* kNames[] = {"Bitmap", "Png", "Svg", "Metafile"};
  return kNames[static_cast<int>(type)];
}

void PrintTo(FileType type, std::ostream* out) { *out << TypeName(type); }

bool EndsWith(const std::string& path, const char* ending) {
  const std::size_t length = strlen(ending);
  return path.size() >= length && _stricmp(path.c_str() + path.size() - length, ending) == 0;
}

// Chooses the type in the dialog's list as a user does: the list's selection changes and the
// dialog hears that the choice is made.
bool ChooseFileType(HWND dialog, FileType type) {
  HWND list = GetDlgItem(dialog, kFileTypeList);
  const int index = static_cast<int>(type);
  if (!list || SendMessageA(list, CB_SETCURSEL, index, 0) != index) return false;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeList, CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
  return true;
}

// The type the dialog's list shows chosen.
int ChosenFileType(HWND dialog) { return static_cast<int>(SendMessageA(GetDlgItem(dialog, kFileTypeList), CB_GETCURSEL, 0, 0)); }

// Chooses Export from the menu, types name into the save dialog with the file type chosen,
// presses Save, and waits until the program has written the file or shows why not.
testing::AssertionResult ExportWithType(const CorvaneApp& app, const std::string& name, FileType type) {
  app.menu(menu::kExport);
  HWND dialog = WaitForOwnedDialog(app, kFileNameEdit);
  if (!dialog) return testing::AssertionFailure() << "no save dialog";
  if (!ChooseFileType(dialog, type)) return testing::AssertionFailure() << "cannot choose the file type";
  if (!SetTextOf(GetDlgItem(dialog, kFileNameEdit), name))
    return testing::AssertionFailure() << "cannot type the name";
  PressButton(dialog, IDOK);
  if (!WaitUntilClosed(dialog)) {
    auto failure = testing::AssertionFailure() << "the save dialog stays open";
    for (const MessageBoxWindow& box : app.openMessageBoxes())
      failure << "; box \"" << box.caption() << "\": " << box.text();
    return failure;
  }
  if (!WaitUntilProgramIdle(app)) return testing::AssertionFailure() << "the program hangs";
  return testing::AssertionSuccess();
}

const std::vector<std::string> kCurves{"sin(x)*5", "x^2/4-5"};

class Export : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    ASSERT_TRUE(folder_.created()) << folder_.path();
    ASSERT_TRUE(PlotFromStartView(app(), kCurves)) << testing::PrintToString(app().trace().lines(app().trace().size() > 12 ? app().trace().size() - 12 : 0)) << " idle " << WaitUntilProgramIdle(app()) << " boxes " << app().openMessageBoxes().size() << " enabled " << IsWindowEnabled(app().frame()) << " dialog " << WaitForOwnedDialog(app(), kFileNameEdit, 0);
  }

  // A case that stopped halfway must not leave the save dialog in the next case's way.
  void TearDown() override {
    if (HWND dialog = WaitForOwnedDialog(app(), kFileNameEdit, 0)) {
      PressButton(dialog, IDCANCEL);
      WaitUntilClosed(dialog);
    }
  }

  static HWND OpenSaveDialog(const std::function<void()>& command) {
    command();
    return WaitForOwnedDialog(app(), kFileNameEdit);
  }

  static testing::AssertionResult ExportAs(const std::string& name, FileType type = FileType::Bitmap) {
    return ExportWithType(app(), name, type);
  }

  // The graph as the program holds it, drawn by the core.
  static CoreView Core() {
    CoreView core(app().graphSize());
    for (std::size_t slot = 0; slot < kCurves.size(); ++slot) core.graph().equationTexts[slot] = kCurves[slot];
    core.render();
    return core;
  }

  // The file is a picture in the format its name asks for (PNG for .png in any case, SVG for .svg,
  // an enhanced metafile for .emf, else a bitmap): of exactly what the graph control shows once
  // repainted, or the vector picture of that graph with its scale numbers and legend.
  static testing::AssertionResult HoldsTheGraph(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return testing::AssertionFailure() << "cannot read " << path;
    if (EndsWith(path, ".svg")) {
      CoreView core = Core();
      if (*bytes == SvgDocument(DescribeGraph(core.graph()))) return testing::AssertionSuccess();
      return testing::AssertionFailure() << path << " is not the graph's SVG picture: " << bytes->substr(0, 200);
    }
    if (EndsWith(path, ".emf")) {
      CoreView core = Core();
      const GraphPicture picture = DescribeGraph(core.graph());
      const auto played = PlayMetafileBytes(*bytes, picture.width, picture.height);
      if (!played) return testing::AssertionFailure() << path << " is not an enhanced metafile";
      return ShowsThePicture(*played, core.render(), picture);
    }
    if (!EndsWith(path, ".png")) return app().graphShows(PixelsOf24BitBitmap(*bytes));
    // ImageMagick reads the same writer's PNG files in the corvane-plot test; here, a second start
    // of it under Wine leaves the program's trace unread, so the tests' own reader decodes it.
    std::string problem;
    const auto picture = png_reading::ReadPicture(std::vector<unsigned char>(bytes->begin(), bytes->end()), problem);
    if (!picture) return testing::AssertionFailure() << path << ": " << problem;
    return app().graphShows(Image{picture->width, picture->height, picture->pixels});
  }

  static void ExpectErrorSavingImage() {
    const auto box = app().waitForMessageBox("Error");
    ASSERT_TRUE(box) << "no \"Error\" box";
    EXPECT_EQ(box->text(), "Error saving image");
    EXPECT_EQ(box->owner(), app().frame());
    EXPECT_EQ(box->buttons(), std::vector<std::string>{"OK"});
    EXPECT_TRUE(box->showsIcon(IDI_ERROR, kWaitMs));
    EXPECT_TRUE(box->pressOk());
  }

  ScratchFolder folder_;
};

struct ExportName {
  const char* name;
  const char* typed;                  // relative to the case's folder
  const char* existingFolder;         // made before the export, or empty
  std::vector<std::string> expected;  // the folder's entries afterwards
  FileType type = FileType::Bitmap;   // chosen in the dialog
};

class ExportNames : public Export, public testing::WithParamInterface<ExportName> {};

TEST_P(ExportNames, GiveTheFileItsNameAndTheGraph) {
  const ExportName& c = GetParam();
  if (*c.existingFolder) {
    ASSERT_TRUE(CreateDirectoryA((folder_ / c.existingFolder).c_str(), nullptr));
  }

  ASSERT_TRUE(ExportAs(folder_ / c.typed, c.type));

  EXPECT_TRUE(app().openMessageBoxes().empty()) << "a message box after a good export";
  EXPECT_EQ(folder_.entries(), c.expected);
  EXPECT_TRUE(HoldsTheGraph(folder_ / c.expected.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Export, ExportNames,
    testing::Values(
        ExportName{"WithoutExtensionGetsBmp", "graph", "", {"graph.BMP"}},
        ExportName{"TextExtensionStays", "graph.txt", "", {"graph.txt"}},
        ExportName{"LowerCaseBmpStays", "graph.bmp", "", {"graph.bmp"}},
        ExportName{"DotInFolderDoesNotCount", "data.old\\graph", "data.old",
                   {"data.old\\", "data.old\\graph.BMP"}},
        ExportName{"PngWithoutExtensionGetsPng", "graph", "", {"graph.png"}, FileType::Png},
        ExportName{"PngTextExtensionStaysABitmap", "graph.txt", "", {"graph.txt"}, FileType::Png},
        ExportName{"PngBmpExtensionStaysABitmap", "graph.bmp", "", {"graph.bmp"}, FileType::Png},
        ExportName{"PngUpperCaseStays", "graph.PNG", "", {"graph.PNG"}, FileType::Png},
        // The name decides the format, whichever type is chosen.
        ExportName{"BitmapTypeWithPngNameIsPng", "graph.png", "", {"graph.png"}},
        ExportName{"PngDotInFolderDoesNotCount", "data.old\\graph", "data.old",
                   {"data.old\\", "data.old\\graph.png"}, FileType::Png},
        ExportName{"SvgWithoutExtensionGetsSvg", "graph", "", {"graph.svg"}, FileType::Svg},
        ExportName{"SvgUpperCaseStays", "graph.SVG", "", {"graph.SVG"}, FileType::Svg},
        ExportName{"MetafileWithoutExtensionGetsEmf", "graph", "", {"graph.emf"}, FileType::Metafile},
        ExportName{"BitmapTypeWithEmfNameIsAMetafile", "graph.EMF", "", {"graph.EMF"}}),
    ByName());

TEST_F(Export, FileIsTheCanvasAsA24BitBitmap) {
  ASSERT_TRUE(ExportAs(folder_ / "graph"));
  const auto bytes = ReadFileBytes(folder_ / "graph.BMP");
  ASSERT_TRUE(bytes);

  const SIZE size = app().graphSize();
  const std::uint32_t rowSize = (3 * size.cx + 3) / 4 * 4;
  struct Field {
    const char* what;
    std::size_t offset;
    int width;
    std::uint32_t expected;
  };
  const Field fields[] = {
      {"signature", 0, 2, 0x4D42},      {"file size", 2, 4, 54 + rowSize * size.cy},
      {"reserved", 6, 2, 0},            {"reserved", 8, 2, 0},
      {"pixel offset", 10, 4, 54},      {"info header size", 14, 4, 40},
      {"width", 18, 4, std::uint32_t(size.cx)}, {"height", 22, 4, std::uint32_t(size.cy)},
      {"planes", 26, 2, 1},             {"bits per pixel", 28, 2, 24},
      {"compression", 30, 4, 0},        {"image size", 34, 4, 0},
      {"pixels per metre x", 38, 4, 0}, {"pixels per metre y", 42, 4, 0},
      {"colours used", 46, 4, 0},       {"important colours", 50, 4, 0},
  };
  for (const Field& field : fields)
    EXPECT_EQ(field.width == 2 ? Field16(*bytes, field.offset) : Field32(*bytes, field.offset),
              field.expected)
        << field.what;
  EXPECT_EQ(bytes->size(), 54 + rowSize * size.cy);
  for (int row = 0; row < size.cy; ++row)
    for (std::uint32_t pad = 3 * size.cx; pad < rowSize; ++pad)
      ASSERT_EQ((*bytes)[54 + row * rowSize + pad], '\0') << "padding of row " << row;

  const Image fromFile = PixelsOf24BitBitmap(*bytes);
  EXPECT_TRUE(app().graphShows(fromFile));

  MagickReading reading;
  std::string error;
  ASSERT_TRUE(ReadWithImageMagick(folder_ / "graph.BMP", reading, error)) << error;
  EXPECT_EQ(reading.format, "BMP3");  // the bitmap with the 40-byte info header
  EXPECT_TRUE(SameImage(reading.image, fromFile));
}

TEST_F(Export, SaveDialogOffersBitmapPngSvgAndMetafile) {
  HWND dialog = OpenSaveDialog([] { app().menu(menu::kExport); });
  ASSERT_TRUE(dialog) << "no save dialog";
  HWND list = GetDlgItem(dialog, kFileTypeList);
  ASSERT_TRUE(list);
  const std::vector<std::string> types = ComboBoxItems(list);
  EXPECT_EQ(types, (std::vector<std::string>{"Bitmap (*.bmp)", "PNG image (*.png)", "SVG image (*.svg)",
                                             "Enhanced metafile (*.emf)"}));
  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilClosed(dialog));

  // Each save leaves its type chosen for the next one; a cancelled dialog changes nothing.
  for (const FileType type : {FileType::Png, FileType::Metafile, FileType::Bitmap, FileType::Svg}) {
    ASSERT_TRUE(ExportAs(folder_ / "typed", type));
    HWND next = OpenSaveDialog([] { app().menu(menu::kExport); });
    ASSERT_TRUE(next);
    EXPECT_EQ(ChosenFileType(next), static_cast<int>(type)) << testing::PrintToString(type);
    ASSERT_TRUE(ChooseFileType(next, type == FileType::Bitmap ? FileType::Png : FileType::Bitmap));
    PressButton(next, IDCANCEL);
    ASSERT_TRUE(WaitUntilClosed(next));
  }
}

// The type chosen last is kept between runs, as "Export_Filter" (1 bitmap, 2 PNG, 3 SVG, 4 EMF).
TEST(ExportKept, TheSaveDialogStartsWithTheTypeChosenInTheRunBefore) {
  const ScratchFolder folder;
  ASSERT_TRUE(folder.created());
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(ExportWithType(app, folder / "graph", FileType::Png));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"graph.png"});
    PostMessageA(app.frame(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(app.waitForExit());
  }
  EXPECT_TRUE(HoldsNumber(HKEY_CURRENT_USER, "Export_Filter", 2));
  CorvaneApp again(StoredPreferences::Kept);
  ASSERT_EQ(again.failure(), "");
  again.menu(menu::kExport);
  HWND dialog = WaitForOwnedDialog(again, kFileNameEdit);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(ChosenFileType(dialog), 1) << "PNG is not chosen";
  PressButton(dialog, IDCANCEL);
  EXPECT_TRUE(WaitUntilClosed(dialog));
}

class ExportType : public Export, public testing::WithParamInterface<FileType> {};

TEST_P(ExportType, NameInMissingFolderShowsErrorAndLeavesNoFile) {
  ASSERT_TRUE(ExportAs(folder_ / "missing\\graph", GetParam()));
  ExpectErrorSavingImage();
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Export, ExportType,
                         testing::Values(FileType::Bitmap, FileType::Png, FileType::Svg, FileType::Metafile),
                         [](const auto& info) { return std::string(TypeName(info.param)); });

// Something that stops the program from replacing a file; lifted when it goes.
class Obstacle {
 public:
  explicit Obstacle(std::function<void()> lift) : lift_(std::move(lift)) {}
  ~Obstacle() { lift_(); }
  Obstacle(const Obstacle&) = delete;
  Obstacle& operator=(const Obstacle&) = delete;

 private:
  std::function<void()> lift_;
};

struct ObstacleKind {
  const char* name;
  std::function<std::unique_ptr<Obstacle>(const std::string& path)> place;  // null when it fails
};

class ExistingFile : public Export,
                     public testing::WithParamInterface<std::tuple<ObstacleKind, FileType>> {};

TEST_P(ExistingFile, IsReplacedOnlyByACompleteNewOne) {
  const auto& [kind, type] = GetParam();
  constexpr const char* kNames[] = {"graph.BMP", "graph.png", "graph.svg", "graph.emf"};
  const std::string name = kNames[static_cast<int>(type)];
  const std::string path = folder_ / name;
  const std::string old = "an earlier file that is not a picture";
  ASSERT_TRUE(WriteFileBytes(path, old));

  auto obstacle = kind.place(path);
  ASSERT_TRUE(obstacle);
  ASSERT_TRUE(ExportAs(folder_ / "graph", type));
  ExpectErrorSavingImage();
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{name});

  obstacle.reset();
  ASSERT_TRUE(ExportAs(folder_ / "graph", type));
  EXPECT_TRUE(app().openMessageBoxes().empty()) << "replacing asks or complains";
  EXPECT_TRUE(HoldsTheGraph(path));
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{name});
}

void PrintTo(const ObstacleKind& kind, std::ostream* out) { *out << kind.name; }

const ObstacleKind kObstacles[] = {
        ObstacleKind{"ReadOnly",
                     [](const std::string& path) -> std::unique_ptr<Obstacle> {
                       if (!SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) return nullptr;
                       return std::make_unique<Obstacle>(
                           [path] { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); });
                     }},
        // Open in another program that lets others read it but not replace it.
        ObstacleKind{"OpenElsewhere",
                     [](const std::string& path) -> std::unique_ptr<Obstacle> {
                       HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                       if (file == INVALID_HANDLE_VALUE) return nullptr;
                       return std::make_unique<Obstacle>([file] { CloseHandle(file); });
                     }}};

INSTANTIATE_TEST_SUITE_P(
    Export, ExistingFile,
    testing::Combine(testing::ValuesIn(kObstacles),
                     testing::Values(FileType::Bitmap, FileType::Png, FileType::Svg, FileType::Metafile)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + TypeName(std::get<1>(info.param)); });

struct ExportRoute {
  const char* name;
  std::function<void(const CorvaneApp&)> send;
};

class ExportRoutes : public Export, public testing::WithParamInterface<ExportRoute> {};

TEST_P(ExportRoutes, OpenTheSaveDialogAndCancelLeavesEverythingAsItWas) {
  HWND dialog = nullptr;
  const auto lines = app().traceOf([&] { dialog = OpenSaveDialog([&] { GetParam().send(app()); }); });
  ASSERT_TRUE(dialog) << "no save dialog";
  EXPECT_EQ(Count(lines, "Export"), 1) << testing::PrintToString(lines);
  EXPECT_FALSE(IsWindowEnabled(app().frame())) << "the frame takes input under the save dialog";

  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilClosed(dialog));
  ASSERT_TRUE(WaitUntilProgramIdle(app()));
  EXPECT_TRUE(app().openMessageBoxes().empty());
  EXPECT_TRUE(IsWindowEnabled(app().frame()));
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Export, ExportRoutes,
    testing::Values(
        ExportRoute{"Menu", [](const CorvaneApp& app) { app.menu(menu::kExport); }},
        ExportRoute{"AcceleratorCommand",
                    [](const CorvaneApp& app) { app.accelerator(kExportAccelerator); }},
        ExportRoute{"Button", [](const CorvaneApp& app) { app.button(kExportButton); }},
        ExportRoute{"CtrlE", [](const CorvaneApp& app) { app.pressKey('E', {VK_CONTROL}); }}),
    ByName());

// The save dialog is placed when it starts; Wine then drops the row of its hidden help button,
// so the box may end up to this many pixels shorter than the height it was placed with.
constexpr int kLaterShortening = 40;

struct FrameSize {
  const char* name;
  int width, height;  // 0: as the program chose
};

class SaveDialogPlacement : public Export, public testing::WithParamInterface<FrameSize> {
 protected:
  void TearDown() override {
    Export::TearDown();
    if (resized_) app().resizeFrameBy(-resized_->cx, -resized_->cy);
  }

  std::optional<SIZE> resized_;
};

TEST_P(SaveDialogPlacement, CentresTheBoxOverTheFrameWithAThirdOfTheFreeHeightAbove) {
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(app().frame(), &frame));
  if (GetParam().width) {
    resized_ = SIZE{GetParam().width - Width(frame), GetParam().height - Height(frame)};
    ASSERT_TRUE(app().resizeFrameBy(resized_->cx, resized_->cy));
    ASSERT_TRUE(GetWindowRect(app().frame(), &frame));
  }
  HWND dialog = OpenSaveDialog([] { app().menu(menu::kExport); });
  ASSERT_TRUE(dialog);
  RECT box{};
  ASSERT_TRUE(GetWindowRect(dialog, &box));
  const std::string where = "frame " + Describe(frame) + ", dialog " + Describe(box);

  const int freeWidth = Width(frame) - Width(box);
  const int freeHeight = Height(frame) - Height(box);
  EXPECT_EQ(box.left, frame.left + (freeWidth > 0 ? freeWidth / 2 : 0)) << where;
  if (freeHeight <= 0) {
    EXPECT_EQ(box.top, frame.top) << where;
  } else {
    EXPECT_LE(box.top - frame.top, freeHeight / 3) << where;
    EXPECT_GE(box.top - frame.top, std::max(0, freeHeight - kLaterShortening) / 3) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Export, SaveDialogPlacement,
                         testing::Values(FrameSize{"LargerFrame", 0, 0},
                                         FrameSize{"SmallerFrame", 320, 200}),
                         ByName());

}  // namespace
}  // namespace corvane::e2e
