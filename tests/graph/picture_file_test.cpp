// The picture writers replace a file all or nothing, and a name picks the format.
#include "graph/picture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "graph/bitmap_file.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/graph_picture.h"
#include "graph/png_file.h"
#include "graph/svg_file.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "test_folder.h"


namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ReadFile;

// The stream is a temporary, so its destructor flushes and closes the file at the end of the
// statement, before the caller goes on. An existing file is truncated, and binary mode keeps line
// ends from being translated.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// One row of the table that the tests run over. fileSize gives the length that a finished file for
// the canvas must have, so a file cut short can be told from a whole one without decoding it.
struct Writer {
  const char* name;
  const char* extension;
  std::function<bool(const Canvas&, const std::string&)> save;
  std::function<std::size_t(const Canvas&)> fileSize;
  std::string signature;  // the first bytes of every file
};

// The SVG picture of a graph with two curves and the grid on a canvas of the given one's size.
struct SvgGraph {
  // Takes just the width and height, so the given canvas's pixels have no effect on the SVG. The
  // members canvas and host must stay declared before graph, because members are built in that
  // order and graph is built from both.
  explicit SvgGraph(const Canvas& size) : canvas(size.width(), size.height()) {
    graph.equationTexts = {"sin(x)*5", "x^2/4-5"};
    graph.options.showGrid = true;
  }
  Canvas canvas;
  NullGraphHost host;
  Graph graph{canvas, host};
};

// The bitmap's size is worked out by hand: rows are padded to a multiple of four bytes after 54
// bytes of headers. A 10x10 canvas has 30 bytes a row, padded to 32, so the file has 54 + 320 =
// 374 bytes. The PNG and SVG sizes come from running the encoder again, which relies on it giving
// the same length for the same input.
const Writer kWriters[] = {
    {"Bitmap", ".bmp", saveBitmap,
     [](const Canvas& c) { return 54 + std::size_t((3 * c.width() + 3) / 4 * 4) * c.height(); }, "BM"},
    {"Png", ".png", savePng, [](const Canvas& c) { return PngBytes(c).size(); }, "\x89PNG\r\n\x1a\n"},
    {"Svg", ".svg", [](const Canvas& c, const std::string& path) { return saveSvg(SvgGraph(c).graph, path); },
     [](const Canvas& c) { return SvgDocument(DescribeGraph(SvgGraph(c).graph)).size(); }, "<?xml"},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the format's name instead of the raw bytes of the struct.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

// GoogleTest builds a new fixture for each test and row, so no run sees the files of another in
// its folder.
class PictureFile : public testing::TestWithParam<Writer> {
 protected:
  std::string name(const std::string& stem) const { return stem + GetParam().extension; }
  std::string file(const std::string& stem) const { return folder / name(stem); }
  // The size is compared first, and && stops there on a mismatch, so the signature is not compared
  // against a file that is missing bytes. The cast matters for PNG: its first byte, 0x89, is
  // negative where char is signed and would not equal the 137 read from the file.
  bool isWhole(const std::string& path, const Canvas& canvas) const {
    const Bytes bytes = ReadFile(path);
    const std::string& signature = GetParam().signature;
    return bytes.size() == GetParam().fileSize(canvas) &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
  }

  const test::TestFolder folder{"corvane-picture-"};
};

TEST_P(PictureFile, ReplacesAnExistingFileWhole) {
  // The old file is longer than the new bitmap, 5000 bytes against 374, so writing over it without
  // truncating would leave a tail that the size check in isWhole catches.
  WriteFile(file("old"), std::string(5000, 'x'));
  Canvas canvas(10, 10);
  canvas.fill(0);
  ASSERT_TRUE(GetParam().save(canvas, file("old")));
  EXPECT_TRUE(isWhole(file("old"), canvas));
  // The exact list of names also proves that no temporary file stays behind after a successful
  // save.
  EXPECT_EQ(folder.names(), std::vector<std::string>{name("old")});
}

TEST_P(PictureFile, MissingFolderGivesFalseAndNoFile) {
  Canvas canvas(10, 10);
  canvas.fill(0);
  EXPECT_FALSE(GetParam().save(canvas, (folder.path() / "missing" / name("a")).string()));
  EXPECT_TRUE(folder.names().empty());
}

// Under POSIX, renaming over a file needs write permission on the folder, not on the file. A
// writer that replaces by renaming therefore gets no error from the read-only target itself, and
// this test holds it to refusing anyway.
TEST_P(PictureFile, ReadOnlyTargetIsLeftAlone) {
  WriteFile(file("locked"), "old");
  fs::permissions(file("locked"), fs::perms::owner_write | fs::perms::group_write |
                                      fs::perms::others_write,
                  fs::perm_options::remove);
  Canvas canvas(10, 10);
  canvas.fill(0);
  EXPECT_FALSE(GetParam().save(canvas, file("locked")));
  const Bytes old = {'o', 'l', 'd'};
  EXPECT_EQ(ReadFile(file("locked")), old);
  EXPECT_EQ(folder.names(), std::vector<std::string>{name("locked")});
}

// The SVG writer is held to this too, although it draws no pixels: SvgGraph passes the zero size
// on to its own canvas.
TEST_P(PictureFile, CanvasWithoutPixelsIsNotWritten) {
  Canvas canvas(0, 0);
  EXPECT_FALSE(GetParam().save(canvas, file("none")));
  EXPECT_TRUE(folder.names().empty());
}

// The occupied name is the target's own with .tmp added. The save must neither overwrite that file
// nor fail because of it.
TEST_P(PictureFile, LeftoverTemporaryNamesAreNotReused) {
  WriteFile(file("a") + ".tmp", "someone's");
  Canvas canvas(10, 10);
  canvas.fill(0);
  ASSERT_TRUE(GetParam().save(canvas, file("a")));
  EXPECT_EQ(ReadFile(file("a") + ".tmp"), (Bytes{'s', 'o', 'm', 'e', 'o', 'n', 'e', '\'', 's'}));
  EXPECT_TRUE(isWhole(file("a"), canvas));
}

#ifndef _WIN32
// A canvas of noise: no writer can squeeze it much.
Canvas Noise(int width, int height) {
  Canvas canvas(width, height);
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) canvas.plot(x, y, random() & 0xFFFFFF);
  return canvas;
}

// A file size limit makes the writes fail part way, as a full disk would.
TEST_P(PictureFile, FailedWriteKeepsTheOldFileAndLeavesNoPartialOne) {
  WriteFile(file("keep"), "old picture");
  const Canvas canvas = Noise(100, 100);
  // The bitmap alone would need 54 + 300 * 100 = 30054 bytes, far over the limit of 1000, and
  // random 24-bit pixels keep the PNG from shrinking below it. The result is stored so that the
  // checks run after the limited call has returned.
  const bool written = test::WithFileSizeLimit(1000, [&] { return GetParam().save(canvas, file("keep")); });
  EXPECT_FALSE(written);
  const std::string old = "old picture";
  EXPECT_EQ(ReadFile(file("keep")), Bytes(old.begin(), old.end()));
  EXPECT_EQ(folder.names(), std::vector<std::string>{name("keep")});
}
#endif

// The last argument names the runs after the format instead of by index. GoogleTest requires these
// names to be unique and made of letters, digits and underscores, which a new row in kWriters must
// respect.
INSTANTIATE_TEST_SUITE_P(Writers, PictureFile, testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureFormatOf, ByTheEndingOfTheNameInAnyCase) {
  // Just the very end of the name counts: "graph.png.txt" is a bitmap and "graph.emf.png" a PNG.
  // The dot is part of the ending, so "graphpng" does not match, and a name with no known ending,
  // even an empty one, falls back to Bitmap.
  const struct {
    const char* name;
    PictureFormat format;
  } cases[] = {
      {"graph.png", PictureFormat::Png},   {"graph.PNG", PictureFormat::Png},
      {"graph.pNg", PictureFormat::Png},   {"C:\\a.b\\graph.png", PictureFormat::Png},
      {".png", PictureFormat::Png},        {"graph.bmp", PictureFormat::Bitmap},
      {"graph.BMP", PictureFormat::Bitmap}, {"graph", PictureFormat::Bitmap},
      {"graph.txt", PictureFormat::Bitmap}, {"graph.png.txt", PictureFormat::Bitmap},
      {"graph.pn", PictureFormat::Bitmap},  {"png", PictureFormat::Bitmap},
      {"graphpng", PictureFormat::Bitmap},  {"", PictureFormat::Bitmap},
      {"dir.png\\graph", PictureFormat::Bitmap},
      {"graph.svg", PictureFormat::Svg},   {"graph.SVG", PictureFormat::Svg},
      {"graph.svgz", PictureFormat::Bitmap}, {"dir.svg/graph", PictureFormat::Bitmap},
      {"graph.emf", PictureFormat::Metafile}, {"graph.Emf", PictureFormat::Metafile},
      {"graph.emf.png", PictureFormat::Png}, {"graph.wmf", PictureFormat::Bitmap},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureFormatOf(c.name), c.format) << c.name;
}

TEST(SavePicture, WritesTheFormatTheNameAsksFor) {
  const test::TestFolder folder("corvane-picture-");
  SvgGraph svg(Canvas(40, 30));
  Graph& graph = svg.graph;
  // Draws the curves into the canvas first, since the expected PNG and bitmap bytes below are
  // encoded from its pixels.
  graph.Replot();
  for (const char* name : {"a.PNG", "b.bmp", "c.txt", "d.Svg"}) ASSERT_TRUE(savePicture(graph, folder / name)) << name;
  EXPECT_EQ(ReadFile(folder / "a.PNG"), PngBytes(graph.canvas()));
  const Bytes bitmap = ReadFile(folder / "b.bmp");
  // The first 14 bytes are the BMP file header, which PackedBitmap does not include, so the
  // comparison starts behind them.
  EXPECT_EQ(Bytes(bitmap.begin() + 14, bitmap.end()), PackedBitmap(graph.canvas()));
  EXPECT_EQ(ReadFile(folder / "c.txt"), bitmap);
  const std::string svgText = SvgDocument(DescribeGraph(graph));
  EXPECT_EQ(ReadFile(folder / "d.Svg"), Bytes(svgText.begin(), svgText.end()));
  // The metafile is written by the Windows layer only.
  EXPECT_FALSE(savePicture(graph, folder / "e.emf"));
  EXPECT_FALSE(fs::exists(folder / "e.emf"));
}

}  // namespace
}  // namespace corvane
