/*
 * Moves a cursor along the plotted curves, reports the values under it and draws its cross. The
 * cursor holds a curve, a position (x in rectangular mode, the parameter t otherwise), an interval
 * low_ to high_ around that position, and the stops a parametric or polar curve can be stepped
 * through. Start, StartAt or StartOn activates it; Move and GoTo do nothing until then. Follow
 * fits it to a changed graph by reloading the stops and, where needed, choosing another curve or
 * column. Readout evaluates the curve at the position and both interval ends to decide how many
 * digits to show.
 */
#include "graph/trace_cursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/expression.h"
#include "graph/curve_plotter.h"
#include "graph/curve_slope.h"
#include "graph/graph.h"
#include "graph/readout_text.h"

namespace corvane {
namespace {

// The values of one curve as the plotters compute them: a failed rectangular evaluation is 0,
// a failed parametric or polar one whatever the expression then holds.
class CurveValues {
 public:
  // The built-ins, shared variables and references are put into the contexts before the texts are
  // compiled against them. A parametric pair counts as compiled only when both its texts do.
  CurveValues(const Graph& graph, int curve) : mode_(graph.options.graphMode), unit_(graph.options.angleUnit) {
    PreparePlotContext(first_, mode_, unit_, graph.sharedVariables, &graph.references());
    PreparePlotContext(second_, mode_, unit_, graph.sharedVariables, &graph.references());
    const auto& texts = graph.equationTexts;
    const bool pair = mode_ == GraphMode::Parametric;
    compiled_ = pair ? x_.compile(texts[2 * curve]) && y_.compile(texts[2 * curve + 1])
                     : x_.compile(texts[curve]);
  }

  TracePoint at(double position) {
    TracePoint point;
    switch (mode_) {
      case GraphMode::Rectangular:
        point.x = position;
        first_.setVariable("x", position);
        point.y = compiled_ && x_.evaluate() ? x_.result() : 0;
        break;
      case GraphMode::Parametric:
        point.t = position;
        point.x = evaluateAt(x_, position);
        point.y = evaluateAt(y_, position);
        break;
      case GraphMode::Polar:
        point.t = position;
        point.r = evaluateAt(x_, position);
        PolarPoint(point.r, position, unit_, point.x, point.y);
        break;
    }
    return point;
  }

 private:
  double evaluateAt(Expression& expression, double t) {
    // NaN marks every value of a curve that does not compile as undefined, so StartAt skips its
    // points and Draw leaves it without a cross.
    if (!compiled_) return std::numeric_limits<double>::quiet_NaN();
    expression.context().setVariable("t", t);
    expression.evaluate();
    return expression.result();
  }

  GraphMode mode_;
  AngleUnit unit_;
  // The contexts must be declared before the expressions, which are bound to them during
  // construction. With one context each, the two halves of a parametric pair do not share
  // variables.
  EvalContext first_, second_;
  Expression x_{first_}, y_{second_};
  bool compiled_ = false;
};

// Passes the plotter's points through, keeping every parameter it asks for: each one is the end
// of a piece it draws.
class RecordingCurve final : public CurveFunction {
 public:
  explicit RecordingCurve(CurveFunction& curve) : curve_(curve) {}
  void pointsAt(std::span<const double> parameters, std::span<double> xs, std::span<double> ys) override {
    ts.insert(ts.end(), parameters.begin(), parameters.end());
    curve_.pointsAt(parameters, xs, ys);
  }
  std::vector<double> ts;

 private:
  CurveFunction& curve_;
};

class IgnoredPieces final : public PieceSink {
 public:
  void piece(const PlotPoint&, const PlotPoint&) override {}
};

// low wins when high lies below it, so an empty range still gives a defined result.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

bool IsPlotted(const Graph& graph, int curve) {
  const std::vector<int> curves = PlottedCurves(graph);
  return std::find(curves.begin(), curves.end(), curve) != curves.end();
}

// Dotted: every other pixel, from just beyond the cross to the axis (or the canvas's edge).
void DrawGuide(Canvas& picture, int fromX, int fromY, int toX, int toY, Pixel color) {
  // dx and dy are the signs of the direction, each -1, 0 or 1. The first dot leaves one pixel free
  // beyond the cross's arm, and a target nearer than that gets no dots.
  const int dx = (toX > fromX) - (toX < fromX), dy = (toY > fromY) - (toY < fromY);
  const int length = std::max(std::abs(toX - fromX), std::abs(toY - fromY));
  for (int step = kTraceCrossArm + 2; step <= length; step += 2)
    picture.plot(fromX + dx * step, fromY + dy * step, color);
}

}  // namespace

// The indices come out in ascending order, which the binary search in Follow relies on.
std::vector<int> PlottedCurves(const Graph& graph) {
  std::vector<int> curves;
  for (int curve = 0; curve < CurveCount(graph.options.graphMode); ++curve)
    if (graph.DrawsCurve(curve)) curves.push_back(curve);
  return curves;
}

// The result is empty in rectangular mode and for texts that do not compile; callers take that as
// a curve without stops.
std::vector<double> CurvePieceEnds(const Graph& graph, int curve) {
  const auto& texts = graph.equationTexts;
  ParametricCurve pair(graph.options.angleUnit, graph.sharedVariables);
  PolarCurve polar(graph.options.angleUnit, graph.sharedVariables);
  CurveFunction* function = nullptr;
  if (graph.options.graphMode == GraphMode::Parametric && pair.compile(texts[2 * curve], texts[2 * curve + 1]))
    function = &pair;
  if (graph.options.graphMode == GraphMode::Polar && polar.compile(texts[curve])) function = &polar;
  if (!function) return {};
  // The same subdivision as the picture's; only the parameters it evaluates matter here.
  RecordingCurve recording(*function);
  IgnoredPieces ignored;
  TraceCurve(graph, recording, ignored);
  std::vector<double> ends = std::move(recording.ts);
  // NaN has to go before the sort: it compares false with everything, which breaks the ordering
  // std::sort requires.
  std::erase_if(ends, [](double t) { return std::isnan(t); });
  // The stops run from tStart towards tStop even when tStart is the larger, so a step to the right
  // follows the parameter's direction.
  if (graph.tStart <= graph.tStop) std::sort(ends.begin(), ends.end());
  else std::sort(ends.begin(), ends.end(), std::greater<>());
  // Neighbouring pieces may ask for the same parameter. Without this, a step could land on an
  // equal stop and seem not to move. It works because sorting has put equal values side by side.
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

bool BringIntoView(Graph& graph, double x) {
  // The right edge is exclusive: x equal to xMax counts as outside the view. False also means that
  // the view was left as it was.
  if (!std::isfinite(x) || (x >= graph.xMin && x < graph.xMax)) return false;
  // Each end is halved before subtracting, so a very wide range does not overflow. A view from -10
  // to 10 brought to x = 25 has half = 10 and becomes 15 to 35.
  const double half = graph.xMax / 2 - graph.xMin / 2;
  if (!graph.SetRange(x - half, x + half, graph.yMin, graph.yMax, true)) return false;
  graph.RememberView();
  return true;
}

// The stops depend on the curve and on the graph's current state, so they are computed again on
// each call. Rectangular curves have none, and so callers test the mode before treating an empty
// list as a failure.
void TraceCursor::takeCurve(const Graph& graph, int curve) {
  curve_ = curve;
  stops_ = graph.options.graphMode == GraphMode::Rectangular ? std::vector<double>{}
                                                            : CurvePieceEnds(graph, curve);
}

// The list must not be empty if the result is used as an index. On a tie the earlier stop wins.
std::size_t TraceCursor::nearestStop() const {
  std::size_t best = 0;
  for (std::size_t i = 1; i < stops_.size(); ++i)
    if (std::fabs(stops_[i] - position_) < std::fabs(stops_[best] - position_)) best = i;
  return best;
}

bool TraceCursor::Start(const Graph& graph) {
  const std::vector<int> curves = PlottedCurves(graph);
  // The assignment inside the return both switches the cursor off and reports it.
  if (curves.empty()) return active_ = false;
  takeCurve(graph, curves.front());
  if (graph.options.graphMode == GraphMode::Rectangular) {
    moveTo(graph, graph.ColumnToX(graph.canvas().width() / 2));
  } else {
    if (stops_.empty()) return active_ = false;
    // The middle of the list is the middle by count of stops, not by parameter value: where the
    // subdivision is denser, more stops lie close together.
    moveTo(graph, stops_[stops_.size() / 2]);
  }
  return active_ = true;
}

bool TraceCursor::StartAt(const Graph& graph, int column, int row) {
  const std::vector<int> curves = PlottedCurves(graph);
  if (curves.empty()) return active_ = false;
  double bestDistance = std::numeric_limits<double>::infinity();
  int bestCurve = curves.front();
  // These defaults stand when no rectangular curve is finite at the column: the cursor then starts
  // on the first plotted curve, at an undefined point.
  double bestPosition = graph.ColumnToX(column);
  for (const int curve : curves) {
    CurveValues values(graph, curve);
    const std::vector<double> positions = graph.options.graphMode == GraphMode::Rectangular
                                              ? std::vector<double>{graph.ColumnToX(column)}
                                              : CurvePieceEnds(graph, curve);
    for (const double position : positions) {
      const TracePoint point = values.at(position);
      if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
      // Converting to double first keeps the difference and its square from overflowing an int
      // when a point lies far outside the canvas.
      const double dx = double(graph.XToColumn(point.x)) - column;
      const double dy = double(graph.YToRow(point.y)) - row;
      // Rectangular curves are compared at one column, so the vertical distance is enough. The
      // others use the squared distance, which orders points alike: an offset of (3, 4) gives 25
      // and beats (0, 6) with 36.
      const double distance = graph.options.graphMode == GraphMode::Rectangular ? std::fabs(dy) : dx * dx + dy * dy;
      if (distance < bestDistance) {
        bestDistance = distance;
        bestCurve = curve;
        bestPosition = position;
      }
    }
  }
  // An infinite distance means that no stop of any curve had a finite point, so there is nothing
  // to select.
  if (graph.options.graphMode != GraphMode::Rectangular && !std::isfinite(bestDistance)) return active_ = false;
  if (!StartOn(graph, bestCurve, bestPosition, bestPosition, bestPosition)) return false;
  // StartOn was given an interval of no width; moveTo widens it to the rounding error of the
  // position.
  moveTo(graph, bestPosition);
  return true;
}

// The interval is taken as the caller gives it, so a position known less exactly can be shown with
// fewer digits.
bool TraceCursor::StartOn(const Graph& graph, int curve, double position, double low, double high) {
  if (!IsPlotted(graph, curve)) return active_ = false;
  takeCurve(graph, curve);
  position_ = position;
  low_ = low;
  high_ = high;
  active_ = graph.options.graphMode == GraphMode::Rectangular || !stops_.empty();
  return active_;
}

void TraceCursor::GoTo(const Graph& graph, double position) {
  if (!active_) return;
  takeCurve(graph, curve_);
  position_ = position;
  // The position is taken as exact to its neighbouring doubles, a tighter interval than moveTo's,
  // which allows for rounding at the scale of the whole range.
  low_ = std::nextafter(position, -INFINITY);
  high_ = std::nextafter(position, INFINITY);
}

// Sets the position with an interval that covers the rounding of columns and parameters computed
// from the range. With ends -10 and 10, doubles near 10 are about 1.8e-15 apart, so the interval
// reaches about 3.6e-15 to each side.
void TraceCursor::moveTo(const Graph& graph, double position) {
  const bool rectangular = graph.options.graphMode == GraphMode::Rectangular;
  const double reach = rectangular ? std::max(std::fabs(graph.xMin), std::fabs(graph.xMax))
                                   : std::max(std::fabs(graph.tStart), std::fabs(graph.tStop));
  // Both are a sum and a product away from the range's ends: two units in the last place of the
  // larger end.
  const double rounding = 2 * (std::nextafter(reach, INFINITY) - reach);
  position_ = position;
  low_ = position - rounding;
  high_ = position + rounding;
}

void TraceCursor::Move(const Graph& graph, TraceStep step) {
  if (!active_) return;
  if (step == TraceStep::PreviousCurve || step == TraceStep::NextCurve) {
    const std::vector<int> curves = PlottedCurves(graph);
    auto at = std::find(curves.begin(), curves.end(), curve_);
    if (curves.empty() || at == curves.end()) return;
    const int count = static_cast<int>(curves.size());
    const int index = static_cast<int>(at - curves.begin()) + (step == TraceStep::NextCurve ? 1 : -1);
    // Adding count before the remainder wraps both ways: with three curves, index -1 gives 2 and
    // index 3 gives 0.
    takeCurve(graph, curves[(index + count) % count]);
    // In rectangular mode the position is kept, so switching curves compares them at the same x.
    // Other curves have their own stops, and the nearest one in parameter value is taken.
    if (graph.options.graphMode != GraphMode::Rectangular && !stops_.empty()) moveTo(graph, stops_[nearestStop()]);
    return;
  }
  const bool rectangular = graph.options.graphMode == GraphMode::Rectangular;
  if (!rectangular && stops_.empty()) return;
  // From here on, next and last count columns in rectangular mode and stops otherwise, so one
  // switch serves both.
  const int last = rectangular ? graph.canvas().width() - 1 : static_cast<int>(stops_.size()) - 1;
  const int now = rectangular ? graph.XToColumn(position_) : static_cast<int>(nearestStop());
  int next = now;
  switch (step) {
    case TraceStep::Left: next = now - 1; break;
    case TraceStep::Right: next = now + 1; break;
    case TraceStep::FarLeft: next = now - kTraceFarStep; break;
    case TraceStep::FarRight: next = now + kTraceFarStep; break;
    case TraceStep::Home: next = 0; break;
    case TraceStep::End: next = last; break;
    default: break;
  }
  // A far step beyond either end stops at that end rather than wrapping.
  next = Clamp(next, 0, std::max(last, 0));
  moveTo(graph, rectangular ? graph.ColumnToX(next) : stops_[next]);
}

void TraceCursor::Follow(const Graph& graph) {
  if (!active_) return;
  if (!IsPlotted(graph, curve_)) {
    const std::vector<int> curves = PlottedCurves(graph);
    // When the cursor's curve is gone, the next higher plotted one takes over, else the first.
    // With curves 0 and 2 plotted, a cursor on 1 goes to 2 and a cursor on 3 goes to 0.
    const auto later = std::upper_bound(curves.begin(), curves.end(), curve_);
    if (curves.empty()) return Stop();
    curve_ = later != curves.end() ? *later : curves.front();
  }
  takeCurve(graph, curve_);
  if (graph.options.graphMode == GraphMode::Rectangular) {
    const int column = graph.XToColumn(position_);
    const int last = graph.canvas().width() - 1;
    // A position still inside the view is kept exactly, interval included; one outside moves to
    // the nearest edge column.
    if (column < 0 || column > last || !std::isfinite(position_)) moveTo(graph, graph.ColumnToX(Clamp(column, 0, last)));
  } else if (stops_.empty()) {
    Stop();
  }
}

// The texts are compiled again on each call, so the point reflects the graph's current equations
// and variables.
TracePoint TraceCursor::Point(const Graph& graph) const {
  CurveValues values(graph, curve_);
  return values.at(position_);
}

std::string TraceCursor::Readout(const Graph& graph) const {
  if (!active_) return "";
  CurveValues values(graph, curve_);
  const TracePoint p = values.at(position_), low = values.at(low_), high = values.at(high_);
  const std::string number = std::to_string(curve_ + 1);
  std::string text;
  auto shown = [&text](const char* name, const std::string& value) {
    text += name;
    text += " = ";
    text += value;
  };
  // A value shows what the curve's values over the position's interval leave certain of it.
  auto value = [&shown](const char* name, double v, double atLow, double atHigh) {
    // spread is the larger distance from v to the value at either end; an end that is not finite
    // is ignored. With v = 2 and ends 1.9999 and 2.0002, the interval handed on is 1.9998 to
    // 2.0002.
    double spread = 0;
    for (const double end : {atLow, atHigh})
      if (std::isfinite(end)) spread = std::max(spread, std::fabs(end - v));
    shown(name, DecimalWithin(v, v - spread, v + spread));
  };
  const bool rectangular = graph.options.graphMode == GraphMode::Rectangular;
  switch (graph.options.graphMode) {
    case GraphMode::Rectangular:
      text = "y" + number + ":  ";
      break;
    case GraphMode::Parametric:
      text = "x" + number + ",y" + number + ":  ";
      break;
    case GraphMode::Polar:
      text = "r" + number + ":  ";
      break;
  }
  if (!rectangular) {
    // The position already has its own interval, so it needs no spread from curve values; x in
    // rectangular mode is treated the same way.
    shown("t", DecimalWithin(position_, low_, high_));
    text += "   ";
  }
  if (graph.options.graphMode == GraphMode::Polar) {
    value("r", p.r, low.r, high.r);
    text += "   ";
  }
  if (rectangular) shown("x", DecimalWithin(position_, low_, high_));
  else value("x", p.x, low.x, high.x);
  text += "   ";
  value("y", p.y, low.y, high.y);
  CurveSlope slope(graph, curve_);
  text += "   ";
  // The slope gets its digits like the other values, from its spread over the position's interval.
  value("dy/dx", slope.at(position_), slope.at(low_), slope.at(high_));
  return text;
}

void TraceCursor::Draw(const Graph& graph, Canvas& picture) const {
  if (!active_ || !picture.hasPixels()) return;
  const Pixel color = graph.options.graphColors[curve_];
  const TracePoint p = Point(graph);
  const int width = picture.width(), height = picture.height();
  // Far-away points are brought just outside the picture, so the walks stay short.
  const int column = Clamp(graph.XToColumn(p.x), -1 - kTraceCrossArm, width + kTraceCrossArm);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
    // Undefined here: only a dotted line down the column (rectangular), nothing for a curve.
    if (graph.options.graphMode == GraphMode::Rectangular)
      for (int y = 0; y < height; y += 2) picture.plot(column, y, color);
    return;
  }
  // The clamp limits put the centre one arm and a pixel beyond the edge, so the cross of a
  // far-away point stays out of the picture instead of appearing at its border.
  const int row = Clamp(graph.YToRow(p.y), -1 - kTraceCrossArm, height + kTraceCrossArm);
  for (int arm = -kTraceCrossArm; arm <= kTraceCrossArm; ++arm) {
    picture.plot(column + arm, row, color);
    picture.plot(column, row + arm, color);
  }
  // An axis outside the view is clamped to just past the edge, so the guide runs to the border on
  // that side.
  const int axisRow = Clamp(graph.YToRow(0), -1, height);
  const int axisColumn = Clamp(graph.XToColumn(0), -1, width);
  DrawGuide(picture, column, row, column, axisRow, color);
  DrawGuide(picture, column, row, axisColumn, row, color);
}

}  // namespace corvane
