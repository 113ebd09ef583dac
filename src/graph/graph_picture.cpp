/*
 * Describes the graph as paths, filled outlines and texts instead of pixels. DescribeGraph sets
 * the sizes and colours, then passes one picture through helpers that append their shapes; the
 * scales and the legend also return the room they take, from which the total size is made. Order
 * within graphPaths is stacking order, so later helpers draw over earlier ones. The graph's exact
 * positions put pixel centres at whole numbers and the picture puts them at halves, hence the
 * added 0.5 throughout.
 */
#include "graph/graph_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "graph/curve_pen.h"
#include "graph/graph.h"
#include "graph/integral_area.h"
#include "graph/picture_paths.h"
#include "graph/ticks.h"
#include "graph/trace_cursor.h"

namespace corvane {

namespace {

constexpr double kTextSize = 12;
constexpr double kAscent = 11;            // from a text's top to its baseline
constexpr double kDigitHalfHeight = 4.5;  // a baseline this far below a tick centres its digits
constexpr double kCharWidth = 7.2;        // a generous average advance of the scale's characters
constexpr double kLineWidth = 1;
constexpr double kCurveMargin = 2;        // a curve runs this far past the graph area's edges
constexpr int kHorzBarHeight = 20;
constexpr int kVertLabelLeft = 7;         // as on the screen's vertical bar
constexpr int kBarEndPadding = 6;
constexpr int kLegendTop = 6;             // below the horizontal bar
constexpr int kLegendRow = 18;
constexpr double kSampleLeft = 8, kSampleRight = 30, kEntryLeft = 36;
constexpr double kSampleWidth = 2;

double PixelCentre(int pixel) { return pixel + 0.5; }

// Takes the same ticks as AddScales, so the grid lines meet the marks on the bars.
void AddGrid(const Graph& graph, const std::vector<ScaleTick>& columns, const std::vector<ScaleTick>& rows,
             GraphPicture& picture) {
  const Pixel color = GridColor(graph.options.backColor, graph.options.axisColor);
  const double width = picture.graphWidth, height = picture.graphHeight;
  for (const ScaleTick& tick : columns)
    picture.graphPaths.push_back({{{PixelCentre(tick.pixel), 0}, {PixelCentre(tick.pixel), height}}, color, kLineWidth});
  for (const ScaleTick& tick : rows)
    picture.graphPaths.push_back({{{0, PixelCentre(tick.pixel)}, {width, PixelCentre(tick.pixel)}}, color, kLineWidth});
}

// The shaded integral: one outline for each run of neighbouring columns with a value, from the x
// axis to the curve, over the whole width of those columns; rows beyond the canvas clamped to just
// outside it, as the canvas's shading is.
void AddIntegralArea(const Graph& graph, const IntegralArea& area, GraphPicture& picture) {
  const Pixel color = AreaColor(graph.options.backColor, graph.options.graphColors[area.curve]);
  const double height = picture.graphHeight;
  // The clamp also keeps a huge y near a pole from producing a huge coordinate. An x axis outside
  // the view is clamped the same way, so the shading then reaches just past that edge.
  const auto row = [&](double y) { return std::clamp(graph.ExactRow(y) + 0.5, -1.0, height + 1); };
  const double axis = row(0);
  const std::vector<AreaColumn> columns = AreaColumns(graph, area);
  for (std::size_t first = 0; first < columns.size();) {
    if (!std::isfinite(columns[first].y)) {
      ++first;
      continue;
    }
    std::size_t last = first;
    // A run ends at a value that is not finite or at a gap in the column numbers; either way the
    // next outline starts afresh, so nothing is shaded across the hole.
    while (last + 1 < columns.size() && columns[last + 1].column == columns[last].column + 1 &&
           std::isfinite(columns[last + 1].y))
      ++last;
    const double left = columns[first].column, right = columns[last].column + 1.0;
    // Columns 3 to 5 give left 3 and right 6: up from the axis at 3, through the curve at 3.5, 4.5
    // and 5.5, and down at 6. The first and last values are repeated at the outer edges so that
    // the end columns are filled to their full width.
    std::vector<PicturePoint> outline{{left, axis}, {left, row(columns[first].y)}};
    for (std::size_t i = first; i <= last; ++i) outline.push_back({PixelCentre(columns[i].column), row(columns[i].y)});
    outline.push_back({right, row(columns[last].y)});
    outline.push_back({right, axis});
    picture.areas.push_back({std::move(outline), color});
    first = last + 1;
  }
}

// Minor ticks outside the canvas are skipped, since a line there would fall on the bars or off the
// picture.
void AddMinorGrid(const Graph& graph, GraphPicture& picture) {
  const Pixel color = MinorGridColor(graph.options.backColor, graph.options.axisColor);
  const double width = picture.graphWidth, height = picture.graphHeight;
  for (const std::int32_t column : HorzMinorTicks(graph))
    if (column >= 0 && column < picture.graphWidth)
      picture.graphPaths.push_back({{{PixelCentre(column), 0}, {PixelCentre(column), height}}, color, kLineWidth});
  for (const std::int32_t row : VertMinorTicks(graph))
    if (row >= 0 && row < picture.graphHeight)
      picture.graphPaths.push_back({{{0, PixelCentre(row)}, {width, PixelCentre(row)}}, color, kLineWidth});
}

void AddAxes(const Graph& graph, GraphPicture& picture) {
  const Pixel color = graph.options.axisColor;
  // The rounded pixel is used, not the exact position, so an axis lies on a pixel centre like the
  // grid lines. With y from 1 to 11 at height 100, zero maps to row 109, which fails the test
  // below, and the x axis is left out.
  const int row = graph.YToRow(0), column = graph.XToColumn(0);
  if (row >= 0 && row < picture.graphHeight)
    picture.graphPaths.push_back({{{0, PixelCentre(row)}, {double(picture.graphWidth), PixelCentre(row)}}, color, kLineWidth});
  if (column >= 0 && column < picture.graphWidth)
    picture.graphPaths.push_back({{{PixelCentre(column), 0}, {PixelCentre(column), double(picture.graphHeight)}}, color, kLineWidth});
}

// Limits the option to the widths the pen accepts. The legend uses it too, so a sample is never
// thinner than its curve.
double CurveWidth(const Graph& graph) { return std::clamp(graph.options.lineWidth, kMinLineWidth, kMaxLineWidth); }

// The curves that compile, each with its lines in the options' width; returns them for the legend.
std::vector<int> AddCurves(const Graph& graph, GraphPicture& picture) {
  std::vector<int> drawn;
  for (int curve : PlottedCurves(graph)) {
    CurvePaths paths(graph);
    if (!TracePieces(graph, curve, paths)) continue;
    // Recorded before its lines are known, so a traced curve that has no line in view still gets a
    // legend entry.
    drawn.push_back(curve);
    for (PictureLine& line : paths.lines(kCurveMargin))
      picture.graphPaths.push_back({std::move(line), graph.options.graphColors[curve], CurveWidth(graph)});
  }
  return drawn;
}

// The marks and numbers of both bars; returns the vertical bar's width, which its longest number
// decides.
int AddScales(const std::vector<ScaleTick>& columns, const std::vector<ScaleTick>& rows, GraphPicture& picture) {
  const double right = picture.graphWidth, bottom = picture.graphHeight;
  for (const ScaleTick& tick : columns) {
    const double x = PixelCentre(tick.pixel);
    picture.marks.push_back({{{x, bottom}, {x, bottom + kTickLength}}, picture.ink, kLineWidth});
    picture.texts.push_back({tick.label, {x, bottom + kTickLength + kAscent}, TextAlign::Center});
  }
  std::size_t longest = 0;
  for (const ScaleTick& tick : rows) {
    const double y = PixelCentre(tick.pixel);
    picture.marks.push_back({{{right, y}, {right + kTickLength, y}}, picture.ink, kLineWidth});
    picture.texts.push_back({tick.label, {right + kVertLabelLeft, y + kDigitHalfHeight}, TextAlign::Left});
    longest = std::max(longest, tick.label.size());
  }
  const double labels = kCharWidth * double(longest) + kBarEndPadding;
  return std::max(kVertLabelLeft + int(labels + 0.5), kScaleEndMargin + kBarEndPadding);
}

// One row per curve below the bars: a sample of its colour, then its equations.
int AddLegend(const Graph& graph, const std::vector<int>& curves, double top, GraphPicture& picture) {
  if (curves.empty()) return 0;
  double middle = top + kLegendTop + kLegendRow / 2.0;
  for (int curve : curves) {
    picture.marks.push_back({{{kSampleLeft, middle}, {kSampleRight, middle}}, graph.options.graphColors[curve],
                             std::max(kSampleWidth, CurveWidth(graph))});
    picture.texts.push_back({LegendEntry(graph, curve), {kEntryLeft, middle + kDigitHalfHeight}, TextAlign::Left});
    middle += kLegendRow;
  }
  return kLegendTop + kLegendRow * int(curves.size()) + kLegendTop;
}

}  // namespace

// Numbers count from 1 by curve, not by slot: parametric curve 1 reads slots 2 and 3 and is
// labelled x2 and y2.
std::string LegendEntry(const Graph& graph, int curve) {
  const std::string number = std::to_string(curve + 1);
  const auto& texts = graph.equationTexts;
  switch (graph.options.graphMode) {
    case GraphMode::Parametric:
      return "x" + number + " = " + texts[2 * curve] + ", y" + number + " = " + texts[2 * curve + 1];
    case GraphMode::Polar:
      return "r" + number + " = " + texts[curve];
    case GraphMode::Rectangular:
      break;
  }
  return "y" + number + " = " + texts[curve];
}

GraphPicture DescribeGraph(const Graph& graph) {
  GraphPicture picture;
  picture.graphWidth = graph.canvas().width();
  picture.graphHeight = graph.canvas().height();
  picture.background = graph.options.backColor;
  picture.textSize = kTextSize;
  const std::vector<ScaleTick> columns = HorzScaleTicks(graph), rows = VertScaleTicks(graph);
  // The graph is const here, so an area that no longer holds is passed over, not dropped.
  if (graph.integralArea && AreaHolds(graph, *graph.integralArea)) AddIntegralArea(graph, *graph.integralArea, picture);
  if (graph.options.minorGrid) AddMinorGrid(graph, picture);
  if (graph.options.showGrid) AddGrid(graph, columns, rows, picture);
  if (graph.options.showAxes) AddAxes(graph, picture);
  // Needed before the legend, which lists just the curves that could be traced.
  const std::vector<int> curves = AddCurves(graph, picture);
  // The width covers the graph area and the vertical bar; the length of the legend's entries does
  // not enter into it.
  picture.width = picture.graphWidth + AddScales(columns, rows, picture);
  const int barsBottom = picture.graphHeight + kHorzBarHeight;
  picture.height = barsBottom + AddLegend(graph, curves, barsBottom, picture);
  return picture;
}

}  // namespace corvane
