// The enhanced metafile of the graph's picture: played back with PlayEnhMetaFile it shows what the
// canvas shows, within a few pixels, with the scale bars' marks and numbers and the legend; its
// curves are polylines; the .emf file holds the same metafile.
#include "app/win/picture_gdi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/win/dib_canvas.h"
#include "graph/graph.h"
#include "graph/integral_area.h"
#include "picture_closeness.h"

namespace corvane {
namespace {

using closeness::Raster;

// A picture played back into a white true-colour memory device of the picture's size.
Raster PlayBack(HENHMETAFILE metafile, int width, int height) {
  DibSection memory;
  Pixel* pixels = memory.allocate(width, height);
  // An empty raster has width 0, which the width check in the parameterised test rejects.
  if (!pixels) return {};
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, memory.bitmap());
  RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The metafile's frame is fitted to this rectangle, so the picture comes out at its own pixel
  // size even though the frame is stored in hundredths of a millimetre.
  PlayEnhMetaFile(dc, metafile, &all);
  // GDI may queue drawing calls; they must be finished before the section's memory is read
  // directly.
  GdiFlush();
  Raster raster{width, height, std::vector<std::uint32_t>(pixels, pixels + width * height)};
  // The high byte carries no colour, so it is cleared to keep it out of comparisons.
  for (std::uint32_t& pixel : raster.pixels) pixel &= 0xFFFFFF;
  // The bitmap must be out of the context before memory is destroyed at the end of the function.
  SelectObject(dc, previous);
  DeleteDC(dc);
  return raster;
}

// The graph is built from the canvas and the host, so both are declared before it and outlive it.
struct Graphed {
  explicit Graphed(int width = 400, int height = 300) : canvas(width, height) {}
  Canvas canvas;
  NullGraphHost host;
  Graph graph{canvas, host};
};

struct MetafileCase {
  const char* name;
  GraphMode mode;
  std::vector<std::string> equations;
  double range;  // x and y from -range to range
  bool grid;
  bool dark;
  bool integral = false;  // the first equation's, from 0 to 3
};

class GraphMetafileCases : public testing::TestWithParam<MetafileCase> {};

TEST_P(GraphMetafileCases, PlaysBackToTheCanvasWithTheScalesAndTheLegend) {
  const MetafileCase& c = GetParam();
  Graphed f;
  Graph& graph = f.graph;
  graph.options.graphMode = c.mode;
  graph.options.showGrid = c.grid;
  if (c.dark) {
    graph.options.backColor = MakePixel(0, 0, 40);
    graph.options.axisColor = MakePixel(255, 255, 255);
    graph.options.graphColors[0] = MakePixel(255, 200, 0);
  }
  graph.SetRange(-c.range, c.range, -c.range, c.range, false);
  // The second number is 4 pi. At t = 4 pi the polar case's t/4 is pi, which still fits its range
  // of 4.
  graph.SetStep(0, 12.566370614359172, false);
  for (std::size_t slot = 0; slot < c.equations.size(); ++slot) graph.equationTexts[slot] = c.equations[slot];
  if (c.integral) graph.integralArea = IntegralArea{0, c.equations[0], 0, 3};
  // Comes after the options, ranges and texts, so that the canvas shows the same state as the
  // picture described next.
  graph.Replot();

  const GraphPicture picture = DescribeGraph(graph);
  const MetafileHandle metafile = GraphMetafile(picture);
  ASSERT_TRUE(metafile);
  const Raster played = PlayBack(metafile.get(), picture.width, picture.height);
  ASSERT_EQ(played.width, picture.width);
  closeness::ExpectShowsTheGraph(played, graph);
}

// The case names become part of the test names, where GoogleTest accepts letters, digits and
// underscores, so they have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Metafile, GraphMetafileCases,
    testing::Values(MetafileCase{"CurvesWithTheGridAndAnIntegral", GraphMode::Rectangular, {"sin(x)*5", "x^2/4-5", "1/x"}, 10,
                                 true, false, true},
                    MetafileCase{"ParametricPair", GraphMode::Parametric, {"cos(3*t)", "sin(2*t)"}, 1.5, false, false},
                    MetafileCase{"PolarOnDark", GraphMode::Polar, {"t/4"}, 4, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RecordCount {
  std::vector<DWORD> types;
  int found = 0;
};

// Called by EnumEnhMetaFile for each record, with the RecordCount passed through as a plain
// number. A non-zero return keeps the enumeration going; zero would stop it at the first record.
int CALLBACK CountRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  auto& count = *reinterpret_cast<RecordCount*>(data);
  for (DWORD type : count.types) count.found += record->iType == type;
  return 1;
}

int CountRecords(HENHMETAFILE metafile, std::vector<DWORD> types) {
  RecordCount count{std::move(types)};
  // Nothing is drawn while counting, so neither a device context nor a rectangle is needed.
  EnumEnhMetaFile(nullptr, metafile, CountRecord, &count, nullptr);
  return count.found;
}

TEST(GraphMetafile, CurvesArePolylinesAndTheFrameIsThePictureOnTheScreen) {
  Graphed f;
  f.graph.equationTexts[0] = "sin(x)";
  f.graph.equationTexts[1] = "1/x";
  const GraphPicture picture = DescribeGraph(f.graph);
  const MetafileHandle metafile = GraphMetafile(picture);
  ASSERT_TRUE(metafile);
  // GDI writes the 16-bit record when the points fit, so both kinds count. Paths and marks give
  // one polyline each.
  EXPECT_EQ(CountRecords(metafile.get(), {EMR_POLYLINE, EMR_POLYLINE16}),
            int(picture.graphPaths.size() + picture.marks.size()));
  // A lower bound: more text records than texts are accepted, in either character width.
  EXPECT_GE(CountRecords(metafile.get(), {EMR_EXTTEXTOUTA, EMR_EXTTEXTOUTW}), int(picture.texts.size()));

  ENHMETAHEADER header{};
  ASSERT_EQ(GetEnhMetaFileHeader(metafile.get(), sizeof header, &header), sizeof header);
  HDC screen = GetDC(nullptr);
  // The frame is in hundredths of a millimetre and HORZSIZE in millimetres, hence the factor 100.
  // On a screen of 1920 pixels over 480 mm this is 0.04, so a picture 400 pixels wide has a frame
  // 10000 wide.
  const double pixelsPerHundredthX = double(GetDeviceCaps(screen, HORZRES)) / (GetDeviceCaps(screen, HORZSIZE) * 100.0);
  const double pixelsPerHundredthY = double(GetDeviceCaps(screen, VERTRES)) / (GetDeviceCaps(screen, VERTSIZE) * 100.0);
  ReleaseDC(nullptr, screen);
  EXPECT_NEAR((header.rclFrame.right - header.rclFrame.left) * pixelsPerHundredthX, picture.width, 1.5);
  EXPECT_NEAR((header.rclFrame.bottom - header.rclFrame.top) * pixelsPerHundredthY, picture.height, 1.5);
  wchar_t description[32] = {};
  // 7 letters, a null, 5 letters and the two nulls that end a description make 15.
  ASSERT_EQ(GetEnhMetaFileDescriptionW(metafile.get(), 32, description), 15u);
  // The length is given because a plain comparison would stop at the null in the middle.
  EXPECT_EQ(std::wstring(description, 14), std::wstring(L"Corvane\0Graph", 14));
}

TEST(GraphMetafile, FileHoldsTheSameMetafileAndAFailedWriteLeavesNone) {
  Graphed f;
  f.graph.equationTexts[0] = "x^2/4-5";
  const GraphPicture picture = DescribeGraph(f.graph);
  char folder[MAX_PATH];
  ASSERT_TRUE(GetTempPathA(MAX_PATH, folder));
  const std::string path = std::string(folder) + "corvane-metafile-test.emf";
  ASSERT_TRUE(SaveGraphMetafile(picture, path));
  // The deleter frees the handle and leaves the file on disk, which DeleteFileA removes below.
  const MetafileHandle read(GetEnhMetaFileA(path.c_str()), DeleteEnhMetaFile);
  ASSERT_TRUE(read) << "not an enhanced metafile";
  const MetafileHandle made = GraphMetafile(picture);
  const Raster fromFile = PlayBack(read.get(), picture.width, picture.height);
  const Raster fromMemory = PlayBack(made.get(), picture.width, picture.height);
  // Exact equality, unlike the comparison with the canvas, because the same records are played on
  // the same kind of device.
  EXPECT_EQ(fromFile.pixels, fromMemory.pixels);
  DeleteFileA(path.c_str());

  const std::string missing = std::string(folder) + "corvane-no-such-folder\\graph.emf";
  EXPECT_FALSE(SaveGraphMetafile(picture, missing));
  EXPECT_EQ(GetFileAttributesA(missing.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace corvane
