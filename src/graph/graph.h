#pragma once
// The graph state shared by the plotters, the axes, the scale bars and zoom/drag, with the
// operations that change the ranges and redraw. The Windows layer implements GraphHost.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graph/canvas.h"
#include "graph/curve_pen.h"
#include "graph/equation_references.h"
#include "graph/graph_options.h"
#include "graph/integral_area.h"
#include "graph/polar_directions.h"
#include "graph/view_history.h"
#include "graph/shared_variables.h"
#include "graph/wheel_notches.h"

namespace corvane {

// The zoom factor a run starts with: ZoomOut scales both ranges by it, ZoomIn by its inverse.
constexpr double kDefaultZoomFactor = 1.5;

// A zoom box narrower or lower than this, in pixels, is taken for a slip of the mouse.
constexpr std::int32_t kMinZoomBoxSide = 3;

// Panel field ids that mirror the ranges.
enum RangeField : int { FieldXMin = 1022, FieldXMax = 1026, FieldYMin = 1021, FieldYMax = 1025,
                        FieldTStart = 1037, FieldTStop = 1038 };

class GraphHost {
 public:
  virtual ~GraphHost() = default;
  virtual void trace(const char* line) = 0;                 // a trace line without its newline
  virtual void setFieldNumber(int fieldId, double value) = 0;
  virtual void showGraph() = 0;                             // copy the canvas to the screen
  virtual void repaintScales() = 0;
  virtual void captureMouse() = 0;                          // for the graph control
  virtual void releaseMouseIfCaptured() = 0;
  // After every Replot: what follows the picture (the trace cursor, the key points) catches up.
  virtual void replotted() {}
};

// A host that ignores everything: for headless rendering.
class NullGraphHost : public GraphHost {
 public:
  void trace(const char*) override {}
  void setFieldNumber(int, double) override {}
  void showGraph() override {}
  void repaintScales() override {}
  void captureMouse() override {}
  void releaseMouseIfCaptured() override {}
};

class Graph {
 public:
  Graph(Canvas& canvas, GraphHost& host);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  // State, with the start values the program has before any user action.
  double xMin = -10, xMax = 10, yMin = -10, yMax = 10;
  double tStart = -10, tStop = 10;
  double zoomFactor = kDefaultZoomFactor;
  GraphOptions options;  // mode, colours and axes, copied whole to and from the Options dialog
  std::array<std::string, kEquationSlots> equationTexts;
  // The curves the user hid from the colour key: bit i for slot i (a parametric pair by its x slot).
  std::uint32_t hiddenCurves = 0;
  // Variables the equations see besides their plotting variable (the console's); none when null.
  const SharedVariables* sharedVariables = nullptr;
  bool dragging = false;
  std::int32_t dragX = 0, dragY = 0;
  WheelNotches wheelNotches;  // parts of a notch the mouse wheel has turned so far
  // The last integral's area, shaded under the axes; the replot drops it once its equation or the
  // mode has changed.
  std::optional<IntegralArea> integralArea;
  ViewHistory history;        // the views shown, for Previous View and Next View

  // Accepts only xMax > xMin and yMax > yMin (so NaN is refused); writes the four fields.
  bool SetRange(double newXMin, double newXMax, double newYMin, double newYMax, bool redraw);
  static bool AcceptsRange(double newXMin, double newXMax, double newYMin, double newYMax);
  bool SetStep(double newTStart, double newTStop, bool redraw);

  double ColumnToX(std::int32_t column) const;
  std::int32_t XToColumn(double x) const;
  std::int32_t YToRow(double y) const;
  // The y value a row stands for: the middle of the values YToRow gives that row.
  double RowToY(std::int32_t row) const;
  // The exact column and row of a point, the pixels' centres at whole numbers: XToColumn and
  // YToRow before rounding.
  double ExactColumn(double x) const;
  double ExactRow(double y) const;
  // A piece's end at the point (x, y), for the pens; and at each of the points (xs[i], ys[i]), in
  // one loop, for the curve plotters' batches.
  PenPoint PenPointAt(double x, double y) const;
  void PenPointsAt(std::span<const double> xs, std::span<const double> ys, std::span<PenPoint> points) const;
  // World width of one column and height of one row.
  double ColumnWidth() const { return (xMax - xMin) / canvas_.width(); }
  double RowHeight() const { return (yMax - yMin) / canvas_.height(); }

  // The equations as they stand, as the references y1 to y8 that texts call (hidden curves too:
  // a curve hidden to show only its derivative still answers); none in the curve modes.
  const EquationReferences& references() const;

  // Whether the replot draws the curve: it has a text and is not hidden. A curve is a slot, or in
  // the parametric mode a pair.
  bool DrawsCurve(int curve) const;
  // Whether a curve the replot draws reads the variable (never a plotting variable of the mode).
  bool DrawsCurveUsing(std::string_view variable) const;
  // After variables changed: replots and shows once when a curve the replot draws reads any of them;
  // true then.
  bool ReplotFor(std::span<const std::string> variables);

  // Redraws the canvas, then tells the host.
  void Replot();
  void DrawPicture();
  void DrawGrid();
  // Lines at a fifth of the scale bars' tick spacing, over the whole canvas.
  void DrawMinorGrid();
  // The pen of the options' line width and smoothness in a curve's colour.
  CurvePen Pen(Pixel color);
  void PlotRectangular(const std::string& text, Pixel color);
  // The curve through one y value per column, from column 0 on, as PlotRectangular draws its
  // samples: neighbours joined, no piece next to a value that is not finite, nor across a jump
  // when the options break curves there.
  void DrawColumnSamples(std::span<const double> ys, Pixel color);
  void PlotParametric(const std::string& xText, const std::string& yText, Pixel color);
  void PlotPolar(const std::string& rText, Pixel color);

  bool Zoom(double factor);
  void ZoomIn();
  void ZoomOut();
  // Scales both ranges by factor about the point that the canvas pixel (column, row) stands for,
  // so that this point stays at that pixel.
  bool ZoomAround(std::int32_t column, std::int32_t row, double factor, bool redraw);
  // The mouse wheel turned by delta over the canvas pixel (column, row): each whole notch forward
  // zooms in by zoomFactor about that pixel, each backward out. A turn of any size is one change
  // of the range, by the factor raised to its notches, cut to the most notches the range allows
  // where it would collapse or overflow, and one redraw.
  void WheelZoom(std::int32_t column, std::int32_t row, std::int32_t delta);
  // x and y back to -10..10 (t too in the curve modes), with one redraw.
  void ResetView();
  void BeginDrag(std::int32_t x, std::int32_t y);
  void Drag(std::int32_t x, std::int32_t y);
  void EndDrag(std::int32_t x, std::int32_t y);

  // The x, y and t ranges now shown.
  GraphView View() const;
  // The view now shown becomes the history's current one (every change of view a user makes).
  void RememberView();
  // Back or forward through the history, redrawn; false at its end.
  bool PreviousView();
  bool NextView();
  // y fitted to the plotted curves' column values over the x range; x and y fitted to the
  // curves' points in the curve modes. False when no curve has a finite value.
  bool ZoomFit();
  // The same units per pixel on both axes, about the same centre.
  bool EqualScale();
  // x and y to the canvas rectangle with corners at the pixels (x0, y0) and (x1, y1); a
  // rectangle under kMinZoomBoxSide pixels either way does nothing.
  bool ZoomToBox(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

  // Replot + showGraph + repaintScales.
  void Redraw();

 private:
  Canvas& canvas_;
  GraphHost& host_;
  // The exact row measured from the canvas's bottom edge, and the row it rounds to.
  double ExactRowFromBottom(double y) const;
  std::int32_t RowFromBottom(double exactFromBottom) const;

  CoverageMask coverage_;  // the smooth pen's, kept from replot to replot
  PolarDirections polarDirections_;  // the polar plotter's, kept as long as the t range and unit
  // The references of the mode and texts they were last made for: made again only when these change.
  struct ReferenceCache {
    GraphMode mode;
    std::array<std::string, kEquationSlots> texts;
    EquationReferences references;
  };
  mutable std::optional<ReferenceCache> referenceCache_;
};

}  // namespace corvane
