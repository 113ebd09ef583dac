// The SVG picture: well-formed XML by libxml2's parser, and rsvg-convert renders it to what the
// canvas shows, within a few pixels, with the scale numbers and the legend around it.
#include "graph/svg_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "graph/graph_picture.h"
#include "graph/integral_area.h"
#include "picture_closeness.h"
#include "recording_host.h"
#include "test_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using closeness::Raster;

// Checks the document as a string, so it needs no outside program and also runs where the parser
// and renderer tests are left out.
TEST(Svg, IsSizedInCanvasPixelsAndNeedsNothingFromElsewhere) {
  test::GraphFixture f(300, 200);
  f.graph.equationTexts[0] = "sin(x)";
  const std::string svg = SvgDocument(DescribeGraph(f.graph));
  const GraphPicture picture = DescribeGraph(f.graph);
  // The size comes from the picture and not from the 300 by 200 canvas, because the scale numbers
  // and the legend lie around the canvas. The attributes are searched as one substring, so their
  // order and the single spaces between them count too.
  const std::string size = "width=\"" + std::to_string(picture.width) + "px\" height=\"" +
                           std::to_string(picture.height) + "px\" viewBox=\"0 0 " + std::to_string(picture.width) +
                           ' ' + std::to_string(picture.height) + '"';
  EXPECT_NE(svg.find(size), std::string::npos) << svg.substr(0, 300);
  // A plain substring search over the whole document. "url(http" is spelled out that far so that a
  // reference inside the document, such as url(#id), stays allowed.
  for (const char* outside : {"href", "@import", "url(http", "<image", "<style", "<script"})
    EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
  // The leading ">" and the closing tag pin the complete text of the legend entry, not just a part
  // of it.
  EXPECT_NE(svg.find(">y1 = sin(x)</text>"), std::string::npos);
}

// Bytes that do not form valid UTF-8, and control characters XML forbids, become U+FFFD (EF BF BD)
// one byte at a time: the three bytes of the surrogate give three replacements, not one.
TEST(XmlText, KeepsValidUtf8AndReplacesWhatXmlCannotHold) {
  // The last case passes a length because a string built from a plain literal would end at the
  // zero byte. Its expected text is split in two literals, as "\xBDb" would be read as one longer
  // hex escape.
  const struct {
    std::string text, expected;
  } cases[] = {
      {"plain 1.5", "plain 1.5"},
      {"<&>\"", "&lt;&amp;&gt;&quot;"},
      {"tab\tand new line\n", "tab\tand new line\n"},
      {"\x01\x1F", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xCF\x80 \xE2\x88\x9A \xF0\x9F\x98\x80", "\xCF\x80 \xE2\x88\x9A \xF0\x9F\x98\x80"},  // pi, root, a face
      {"\xE9t\xE9", "\xEF\xBF\xBDt\xEF\xBF\xBD"},        // Latin-1 bytes
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // an overlong slash
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xE2\x88", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // cut short
      {std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlText(c.text), c.expected) << c.text;
}

#ifndef _WIN32
// The Linux build has the parser and the renderer to hand.
bool Run(const std::string& command) { return std::system((command + " 2>&1").c_str()) == 0; }

// xmllint's exit status is the verdict, so a missing xmllint also reads as not well formed. The
// path stands in single quotes and must not contain one itself.
bool WellFormed(const std::string& svgPath) { return Run("xmllint --noout '" + svgPath + "'"); }

// rsvg-convert's rendering, on white as a viewer shows it.
std::optional<Raster> Render(const test::TestFolder& folder, const std::string& svgPath) {
  // Fixed names inside the caller's folder: a second rendering into the same folder replaces the
  // first.
  const std::string png = folder / "rendered.png", pixmap = folder / "rendered.ppm";
  if (!Run("rsvg-convert --background-color=white -o '" + png + "' '" + svgPath + "'")) return std::nullopt;
  // ImageMagick turns the PNG into a pixmap without alpha and with 8 bits a channel; the "ppm:"
  // prefix sets the format whatever the file is called.
  if (!Run("convert '" + png + "' -alpha off -depth 8 'ppm:" + pixmap + "'")) return std::nullopt;
  return closeness::ReadPixmap(pixmap);
}

// The cases fill this struct by position, so the order of the fields matters and a new one belongs
// at the end, with a default, or the existing cases shift.
struct SvgCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold just letters,
  // digits and underscores.
  const char* name;
  GraphMode mode;
  // Goes into the graph's slots in this order. In parametric mode neighbouring texts form a pair,
  // x first and then y.
  std::vector<std::string> equations;
  double xMin, xMax, yMin, yMax;
  double tStart = -10, tStop = 10;
  int width = 400, height = 400;
  bool grid = false;
  bool dark = false;  // black background, white axes, colours of our own
  int lineWidth = 1;
  bool minorGrid = false;
  bool integral = false;  // the first equation's, from 0 to 3
};

class SvgRendering : public testing::TestWithParam<SvgCase> {};

// Sets up a graph from the case, saves it, has the file parsed and rendered by outside programs,
// and compares the pixels with the same graph.
TEST_P(SvgRendering, ShowsTheCanvasWithTheScaleNumbersAndTheLegend) {
  const SvgCase& c = GetParam();
  test::GraphFixture f(c.width, c.height);
  Graph& graph = f.graph;
  graph.options.graphMode = c.mode;
  graph.options.showGrid = c.grid;
  graph.options.lineWidth = c.lineWidth;
  graph.options.minorGrid = c.minorGrid;
  // Recolours the first two curves; further curves of a dark case would keep their default
  // colours.
  if (c.dark) {
    graph.options.backColor = MakePixel(0, 0, 0);
    graph.options.axisColor = MakePixel(255, 255, 255);
    graph.options.graphColors[0] = MakePixel(255, 200, 0);
    graph.options.graphColors[1] = MakePixel(0, 160, 255);
  }
  // Ends the case if the range is refused, since the comparison would otherwise run on a view the
  // case did not ask for.
  ASSERT_TRUE(graph.SetRange(c.xMin, c.xMax, c.yMin, c.yMax, false));
  graph.SetStep(c.tStart, c.tStop, false);
  for (std::size_t slot = 0; slot < c.equations.size(); ++slot) graph.equationTexts[slot] = c.equations[slot];
  // Takes the text of the first equation, so a case with the integral needs at least one equation.
  if (c.integral) graph.integralArea = IntegralArea{0, c.equations[0], 0, 3};
  // Comes after the options, range and texts, so that the canvas matches them when the rendering
  // is compared with the graph.
  graph.Replot();

  const test::TestFolder folder{"corvane-svg-"};
  const std::string svg = folder / "graph.svg";
  ASSERT_TRUE(saveSvg(graph, svg));
  EXPECT_TRUE(WellFormed(svg));
  const auto rendered = Render(folder, svg);
  // Has to be an assertion that ends the test, because the optional is dereferenced below.
  ASSERT_TRUE(rendered) << "rsvg-convert or ImageMagick failed";
  const GraphPicture picture = DescribeGraph(graph);
  ASSERT_EQ(rendered->width, picture.width);
  ASSERT_EQ(rendered->height, picture.height);
  closeness::ExpectShowsTheGraph(*rendered, graph);
}

INSTANTIATE_TEST_SUITE_P(
    Svg, SvgRendering,
    testing::Values(
        SvgCase{"ThreeCurvesWithTheGrid", GraphMode::Rectangular, {"sin(x)*5", "x^2/4-5", "1/x"}, -10, 10, -10, 10,
                -10, 10, 400, 400, true},
        SvgCase{"ZoomedInOnAWideCanvas", GraphMode::Rectangular, {"x^3*10", "abs(x)-0.5"}, -0.3, 0.3, -1, 1, -10, 10,
                640, 300},
        SvgCase{"ParametricPairs", GraphMode::Parametric, {"cos(3*t)", "sin(2*t)", "t/5", "cos(t)"}, -1.5, 1.5, -1.5,
                1.5, 0, 6.283185307179586},
        SvgCase{"PolarSpiral", GraphMode::Polar, {"t/4", "2"}, -5, 5, -5, 5, 0, 20},
        SvgCase{"DarkColours", GraphMode::Rectangular, {"tan(x)", "floor(x)"}, -5, 5, -5, 5, -10, 10, 300, 420, true,
                true},
        SvgCase{"WideCurvesOnTheMinorGrid", GraphMode::Rectangular, {"sin(x)*5", "x^2/4-5"}, -10, 10, -10, 10, -10,
                10, 400, 300, true, false, 3, true},
        SvgCase{"ShadedIntegral", GraphMode::Rectangular, {"x^2/4-5", "sin(x)*5"}, -10, 10, -10, 10, -10, 10, 400, 400,
                false, false, 1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture is filled in by hand rather than described from a graph, so the text reaches the
// writer without having to be an equation that plots.
TEST(Svg, MarkupInTextsIsEscapedAndStaysWellFormed) {
  GraphPicture picture;
  picture.width = picture.height = picture.graphWidth = picture.graphHeight = 50;
  picture.textSize = 12;
  // Byte 01 is a control character XML 1.0 forbids and FF occurs nowhere in UTF-8, so both must
  // come out as replacement characters.
  picture.texts.push_back({"y1 = if(x<0 & x>-1, \"a\", 'b')\x01\xFF", {5, 20}, TextAlign::Left});
  const test::TestFolder folder{"corvane-svg-"};
  const std::string path = folder / "markup.svg";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // xmllint opens it.
  std::ofstream(path, std::ios::binary) << SvgDocument(picture);
  EXPECT_TRUE(WellFormed(path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The apostrophes stay as they are: inside element text they need no escape.
  EXPECT_NE(text.str().find(">y1 = if(x&lt;0 &amp; x&gt;-1, &quot;a&quot;, 'b')\xEF\xBF\xBD\xEF\xBF\xBD</text>"),
            std::string::npos);
}
#endif

}  // namespace
}  // namespace corvane
