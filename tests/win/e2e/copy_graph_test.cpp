// Copy Graph puts the canvas on the clipboard, and the vector picture as an enhanced metafile;
// Ctrl+C in a field still copies the field's text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/bitmap_reading.h"
#include "graph/graph_picture.h"
#include "harness/clipboard.h"
#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/metafile_playback.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "png_reading.h"

namespace corvane::e2e {
namespace {

// SetUp plots this list and Core() gives it to the expected graph, so the program and the
// reference hold the same curves in the same slots.
const std::vector<std::string> kCurves{"sin(x)*5", "x^2/4-5"};

class CopyGraph : public SharedRun {
 protected:
  void SetUp() override {
    SharedRun::SetUp();
    ASSERT_TRUE(PlotFromStartView(app(), kCurves));
    // Cleared last, after the plot, so that whatever a test finds on the clipboard was put there
    // by its own command.
    ASSERT_TRUE(ClearClipboard());
  }

  static CoreView Core() {
    CoreView core(app().graphSize());
    for (std::size_t slot = 0; slot < kCurves.size(); ++slot) core.graph().equationTexts[slot] = kCurves[slot];
    return core;
  }

  // Both pixel pictures on the clipboard are the canvas, pixel for pixel; the metafile is the
  // picture with its scale numbers and legend.
  static void ExpectTheCanvasOnTheClipboard() {
    // Only this format is waited for. The PNG and the metafile are read straight afterwards, so
    // they have to be there by then.
    ASSERT_TRUE(WaitUntil([] { return ClipboardHas(CF_DIB); })) << "no CF_DIB on the clipboard";
    CoreView core = Core();
    const Image expected = core.render();
    const auto dib = ClipboardBytes(CF_DIB);
    ASSERT_TRUE(dib);
    EXPECT_TRUE(SameImage(PixelsOfPacked24BitBitmap(*dib), expected)) << "CF_DIB";

    const auto png = ClipboardBytes(RegisterClipboardFormatA("PNG"));
    ASSERT_TRUE(png) << "no \"PNG\" format on the clipboard";
    std::string problem;
    // The clipboard may round the block up; the picture ends with its IEND chunk.
    std::vector<unsigned char> bytes(png->begin(), png->end());
    // The chunk's type is followed by its checksum, which is constant because an IEND chunk holds
    // no data.
    const std::string end = "IEND\xAE\x42\x60\x82";
    // The last match counts, and everything behind it is cut off: in a block of 5008 bytes with
    // the match at 4992, the eight bytes of the match end the picture at 5000.
    const std::size_t found = png->rfind(end);
    ASSERT_NE(found, std::string::npos) << "no IEND chunk";
    bytes.resize(found + end.size());
    const auto picture = png_reading::ReadPicture(bytes, problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_TRUE(SameImage(Image{picture->width, picture->height, picture->pixels}, expected)) << "PNG";

    const auto metafile = ClipboardMetafileBytes();
    ASSERT_TRUE(metafile) << "no CF_ENHMETAFILE on the clipboard";
    const GraphPicture vector = DescribeGraph(core.graph());
    // Played back at the vector picture's own size, which need not be the size of the canvas.
    const auto played = PlayMetafileBytes(*metafile, vector.width, vector.height);
    ASSERT_TRUE(played) << "the clipboard's metafile does not play back";
    EXPECT_TRUE(ShowsThePicture(*played, expected, vector));
  }
};

TEST_F(CopyGraph, MenuPutsTheCanvasOnTheClipboardAsBitmapPngAndMetafile) {
  const auto lines = app().traceOf([] { app().menu(menu::kCopyGraph); });
  EXPECT_EQ(Count(lines, "CopyGraph"), 1) << testing::PrintToString(lines);
  ExpectTheCanvasOnTheClipboard();
}

TEST_F(CopyGraph, CtrlShiftCCopiesTheGraph) {
  // The focus goes into a text field first, so this shows that Ctrl+Shift+C copies the graph even
  // where plain Ctrl+C copies text.
  ASSERT_TRUE(app().clickControl(field::kEquations[0]));
  ASSERT_TRUE(app().pressKey('C', {VK_CONTROL, VK_SHIFT}));
  ExpectTheCanvasOnTheClipboard();
}

TEST_F(CopyGraph, CtrlCInAnEquationFieldCopiesItsText) {
  ASSERT_TRUE(app().clickControl(field::kEquations[1]));
  // Home and then Shift+End select the field's whole text, so the copy must equal the complete
  // equation.
  ASSERT_TRUE(app().pressKey(VK_HOME));
  ASSERT_TRUE(app().pressKey(VK_END, {VK_SHIFT}));
  const auto lines = app().traceOf([] { app().pressKey('C', {VK_CONTROL}); });
  // Waiting for the text comes first: the checks for missing picture formats would pass on a
  // clipboard that is merely still empty.
  EXPECT_TRUE(WaitUntil([] { return ClipboardHas(CF_TEXT); })) << "no text on the clipboard";
  EXPECT_EQ(ClipboardText(), kCurves[1]);
  EXPECT_FALSE(ClipboardHas(CF_DIB)) << "Ctrl+C copied the graph";
  EXPECT_FALSE(ClipboardHas(CF_ENHMETAFILE)) << "Ctrl+C copied the graph";
  EXPECT_EQ(Count(lines, "CopyGraph"), 0);
}

}  // namespace
}  // namespace corvane::e2e
