// The trace cursor: where it starts, how the keys move it, what it reads and what it draws.
#include "graph/trace_cursor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas_pixels.h"
#include "graph/click_watch.h"
#include "graph/key_points.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;

// Also covers the refusal: without a plotted curve Start returns false and the cursor stays
// inactive.
TEST(TraceCursor, StartsOnTheFirstPlottedCurveInTheMiddleOfTheView) {
  GraphFixture f;
  TraceCursor cursor;
  EXPECT_FALSE(cursor.Start(f.graph)) << "nothing plotted";
  EXPECT_FALSE(cursor.active());
  // Slot 0 is left empty to show that the first slot with a text counts. Slots count from 0 and
  // names from 1, so slot 2 reads as y3.
  f.graph.equationTexts[2] = "sin(x)";
  f.graph.equationTexts[5] = "x/2";
  ASSERT_TRUE(cursor.Start(f.graph));
  EXPECT_EQ(cursor.curve(), 2);
  // The middle of 400 columns over -10 to 10 is column 200, where x is 0.
  EXPECT_EQ(cursor.position(), 0);
  EXPECT_EQ(cursor.Readout(f.graph), "y3:  x = 0   y = 0   dy/dx = 1");
}

TEST(TraceCursor, ArrowsStepColumnsShiftTenHomeAndEndTheViewsEnds) {
  GraphFixture f;
  f.graph.equationTexts[0] = "x^2";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  // The column expected after each step, beginning at 200. Single arrows go one column, the far
  // steps ten, and both stop at columns 0 and 399.
  const struct {
    TraceStep step;
    int column;
  } steps[] = {{TraceStep::Right, 201},  {TraceStep::Right, 202},     {TraceStep::Left, 201},
               {TraceStep::FarRight, 211}, {TraceStep::FarLeft, 201}, {TraceStep::Home, 0},
               {TraceStep::Left, 0},     {TraceStep::FarLeft, 0},     {TraceStep::End, 399},
               {TraceStep::Right, 399},  {TraceStep::FarRight, 399},  {TraceStep::FarLeft, 389}};
  for (const auto& s : steps) {
    cursor.Move(f.graph, s.step);
    // Equal to the bit, so the position must come from the column and not from a running sum that
    // gathers rounding errors.
    EXPECT_EQ(cursor.position(), f.graph.ColumnToX(s.column)) << "to column " << s.column;
  }
  // Column 389 is x = -10 + 389 * 0.05 = 9.45; its square is 89.3025 and the slope 2x is 18.9.
  EXPECT_EQ(cursor.Readout(f.graph), "y1:  x = 9.45   y = 89.3025   dy/dx = 18.9");
}

TEST(TraceCursor, UpAndDownChooseThePreviousAndNextPlottedCurveWrappingRound) {
  GraphFixture f;
  // Gaps between the slots make the cursor skip empty ones. The constant in the text equals the
  // slot, so the y in the readout tells which curve was read.
  for (const int slot : {0, 2, 5}) f.graph.equationTexts[slot] = "x+" + std::to_string(slot);
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  const double x = cursor.position();
  const struct {
    TraceStep step;
    int curve;
  } steps[] = {{TraceStep::NextCurve, 2}, {TraceStep::NextCurve, 5}, {TraceStep::NextCurve, 0},
               {TraceStep::PreviousCurve, 5}, {TraceStep::PreviousCurve, 2}};
  for (const auto& s : steps) {
    cursor.Move(f.graph, s.step);
    EXPECT_EQ(cursor.curve(), s.curve);
    EXPECT_EQ(cursor.position(), x) << "a curve change keeps the column";
  }
  EXPECT_EQ(cursor.Readout(f.graph), "y3:  x = 0   y = 2   dy/dx = 1");
}

// A failed evaluation shows as a word in the readout; the cursor itself stays active and can still
// move.
TEST(TraceCursor, AColumnWhereTheCurveIsNotDefinedReadsUndefined) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sqrt(x)";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  cursor.Move(f.graph, TraceStep::Home);
  EXPECT_EQ(cursor.Readout(f.graph), "y1:  x = -10   y = undefined   dy/dx = undefined");
  cursor.Move(f.graph, TraceStep::End);
  // Column 399 is x = 9.95, with the slope 1 / (2 * 3.154362) = 0.1585107.
  EXPECT_EQ(cursor.Readout(f.graph), "y1:  x = 9.95   y = 3.154362   dy/dx = 0.1585107");
}

// The graph does not notify the cursor here: after a change of the view or the texts, Follow has
// to be called to bring it up to date.
TEST(TraceCursor, ZoomAndDragKeepTheXWhileItIsInViewAndTheNearestEndOtherwise) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sin(x)";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  // Thirty columns from the middle, to x = 1.5, which is still in view after zooming in.
  for (int n = 0; n < 30; ++n) cursor.Move(f.graph, TraceStep::Right);
  const double x = cursor.position();
  f.graph.ZoomIn();
  cursor.Follow(f.graph);
  // The x is kept exactly and not moved to the nearest column of the new view.
  EXPECT_EQ(cursor.position(), x);
  EXPECT_EQ(cursor.curve(), 0);
  f.graph.BeginDrag(200, 200);
  f.graph.EndDrag(390, 200);  // the view moves left by most of its width: x leaves it on the right
  cursor.Follow(f.graph);
  EXPECT_EQ(cursor.position(), f.graph.ColumnToX(399));
}

TEST(TraceCursor, FollowsToTheNextCurveWhenItsOwnGoesAndStopsWhenNoneIsLeft) {
  GraphFixture f;
  f.graph.equationTexts[1] = "1";
  f.graph.equationTexts[4] = "2";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  // Emptying the text unplots the curve the cursor is on; slot 4 is the next one with a text.
  f.graph.equationTexts[1].clear();
  cursor.Follow(f.graph);
  EXPECT_TRUE(cursor.active());
  EXPECT_EQ(cursor.curve(), 4);
  f.graph.equationTexts[4].clear();
  cursor.Follow(f.graph);
  EXPECT_FALSE(cursor.active());
  // An inactive cursor gives an empty readout, so nothing stale can be shown.
  EXPECT_EQ(cursor.Readout(f.graph), "");
}

TEST(TraceCursor, AClickTakesTheCurveNearestTheClickAtThatColumn) {
  GraphFixture f;
  f.graph.equationTexts[0] = "5";
  f.graph.equationTexts[1] = "-5";
  f.graph.equationTexts[2] = "sqrt(-1)";  // undefined everywhere: never the nearest
  TraceCursor cursor;
  // At y = -4 the curve at -5 is 1 away and the one at 5 is 9 away. The second click, at y = 1, is
  // 4 away from 5 and 6 from -5.
  ASSERT_TRUE(cursor.StartAt(f.graph, 120, f.graph.YToRow(-4)));
  EXPECT_EQ(cursor.curve(), 1);
  EXPECT_EQ(cursor.position(), f.graph.ColumnToX(120));
  // Called on a cursor that is already active: the click replaces both its curve and its position.
  ASSERT_TRUE(cursor.StartAt(f.graph, 7, f.graph.YToRow(1)));
  EXPECT_EQ(cursor.curve(), 0);
  EXPECT_EQ(cursor.Readout(f.graph), "y1:  x = -9.65   y = 5   dy/dx = 0");
}

TEST(TraceCursor, ParametricCursorStepsThroughThePieceEndsTheyDrew) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Parametric;
  // Slots 2 and 3 are the second pair, so the curve index is 1 and the readout says x2,y2. The
  // first pair is empty and skipped.
  f.graph.equationTexts[2] = "cos(t)";
  f.graph.equationTexts[3] = "sin(t)";
  // Three whole turns: no interval is subdivided, so the ends are the start and three interval ends.
  f.graph.tStart = 0;
  // Six times pi, so each of the three intervals starts and ends at the same point of the circle.
  f.graph.tStop = 18.84955592;
  const std::vector<double> ends = CurvePieceEnds(f.graph, 1);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_EQ(ends.front(), 0);
  // Over this range the intervals are no longer whole turns, and subdividing gives many more ends.
  f.graph.tStart = -10;
  f.graph.tStop = 10;
  const std::vector<double> circle = CurvePieceEnds(f.graph, 1);
  ASSERT_GT(circle.size(), 10u);
  EXPECT_TRUE(std::is_sorted(circle.begin(), circle.end()));
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  EXPECT_EQ(cursor.curve(), 1);
  const double middle = cursor.position();
  // The start is the middle entry of the list of ends. Where pieces were subdivided unevenly, that
  // need not be the middle of the t range.
  EXPECT_EQ(middle, circle[circle.size() / 2]);
  cursor.Move(f.graph, TraceStep::Right);
  EXPECT_EQ(cursor.position(), circle[circle.size() / 2 + 1]);
  cursor.Move(f.graph, TraceStep::Home);
  EXPECT_EQ(cursor.position(), -10);
  // The slope is cos(t) / -sin(t): -0.8390715 / -0.5440211 = 1.542351.
  EXPECT_EQ(cursor.Readout(f.graph), "x2,y2:  t = -10   x = -0.8390715   y = 0.5440211   dy/dx = 1.542351");
  cursor.Move(f.graph, TraceStep::FarLeft);
  EXPECT_EQ(cursor.position(), -10);
  cursor.Move(f.graph, TraceStep::End);
  EXPECT_EQ(cursor.position(), circle.back());
}

// The middle sample of -10 to 10 is t = 0 itself: sample parameters come from their index, not
// from adding up steps.
TEST(TraceCursor, PolarReadoutNamesTheRadius) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Polar;
  f.graph.equationTexts[0] = "2";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  EXPECT_EQ(cursor.position(), 0);
  // Checked apart because -0 would pass the comparison with 0 above.
  EXPECT_FALSE(std::signbit(cursor.position()));
  // At t = 0 the circle's tangent is vertical: x does not change with t there, so the slope has no
  // value.
  EXPECT_EQ(cursor.Readout(f.graph), "r1:  t = 0   r = 2   x = 2   y = 0   dy/dx = undefined");
  cursor.Move(f.graph, TraceStep::Home);
  EXPECT_EQ(cursor.Readout(f.graph), "r1:  t = -10   r = 2   x = -1.678143   y = 1.088042   dy/dx = 1.542351");
}

// No noise shown as data: a column's x that rounding moved off 0 reads 0 and so does a value the
// rounding leaves uncertain, and a cursor started on a key point reads the shortest decimal inside
// the point's interval.
TEST(TraceCursor, ReadoutsShowNoDigitTheirIntervalCannotVouchFor) {
  TraceCursor cursor;
  GraphFixture columns;
  columns.graph.equationTexts[0] = "sin(x)";
  // A column is 4.8 / 400 = 0.012 wide, so 0 lies 2.7 / 0.012 = 225 columns from the left; Home,
  // 22 steps of ten and 5 single ones lead there.
  ASSERT_TRUE(columns.graph.SetRange(-2.7, 2.1, -1, 1, false));
  ASSERT_TRUE(cursor.Start(columns.graph));
  cursor.Move(columns.graph, TraceStep::Home);
  for (int step = 0; step < 22; ++step) cursor.Move(columns.graph, TraceStep::FarRight);
  for (int step = 0; step < 5; ++step) cursor.Move(columns.graph, TraceStep::Right);  // column 225
  // Both assertions guard the test's own premise: if the column's x were exactly 0, the readout
  // would prove nothing.
  ASSERT_NE(cursor.position(), 0) << "the column's x is off 0 by rounding";
  ASSERT_LT(std::fabs(cursor.position()), 1e-15);
  EXPECT_EQ(cursor.Readout(columns.graph), "y1:  x = 0   y = 0   dy/dx = 1");

  GraphFixture flat;
  flat.graph.equationTexts[0] = "x^2/4-5";
  const KeyPoints found = FindKeyPoints(flat.graph);
  const auto minimum = std::find_if(found.points.begin(), found.points.end(),
                                    [](const KeyPoint& p) { return p.kind == KeyPointKind::Minimum; });
  ASSERT_NE(minimum, found.points.end());
  ASSERT_NE(minimum->x, 0) << "the finder's x lies somewhere in the flat stretch";
  // Hands over the bounds of the key point besides its x. The readout may then pick a decimal
  // between them, here 0, instead of the x the finder stopped at.
  ASSERT_TRUE(cursor.StartOn(flat.graph, 0, minimum->x, minimum->xLow, minimum->xHigh));
  EXPECT_EQ(cursor.Readout(flat.graph), "y1:  x = 0   y = -5   dy/dx = 0");
}

// A typed x: the cursor stands exactly there, the readout shows it as typed and no noise of the
// value; an x outside the view brings the view there, keeping its width.
TEST(TraceCursor, GoesToATypedPositionAndTheViewFollows) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sin(x)";
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  // The double nearest to pi. Its sine is about 1.2e-16 and not 0, so the "y = 0" below shows that
  // the readout drops such a remainder.
  const double pi = std::acos(-1.0);
  cursor.GoTo(f.graph, pi);
  EXPECT_EQ(cursor.position(), pi);
  EXPECT_EQ(cursor.Readout(f.graph), "y1:  x = 3.141593   y = 0   dy/dx = -1");
  cursor.GoTo(f.graph, 0.1);
  EXPECT_EQ(cursor.Readout(f.graph), "y1:  x = 0.1   y = 0.09983342   dy/dx = 0.9950042");
  // 0.1 lies in column (0.1 + 10) / 0.05 = 202, so one step right leads to 203.
  cursor.Move(f.graph, TraceStep::Right);
  EXPECT_EQ(cursor.position(), f.graph.ColumnToX(203)) << "the keys go on from the column the x lies in";

  // Returns whether the view had to move: 9.5 is already in view. For 50 the view is centred there
  // with its width of 20 kept, and the y range stays as it was.
  EXPECT_FALSE(BringIntoView(f.graph, 9.5));
  ASSERT_TRUE(BringIntoView(f.graph, 50));
  EXPECT_EQ(f.graph.xMin, 40);
  EXPECT_EQ(f.graph.xMax, 60);
  EXPECT_EQ(f.graph.yMin, -10);
  EXPECT_FALSE(BringIntoView(f.graph, NAN));

  GraphFixture polar;
  polar.graph.options.graphMode = GraphMode::Polar;
  polar.graph.equationTexts[0] = "t";
  ASSERT_TRUE(cursor.Start(polar.graph));
  cursor.GoTo(polar.graph, 2.5);
  // With r = t the slope is (sin t + t cos t) / (cos t - t sin t) = -1.404387 / -2.297324 =
  // 0.6113143.
  EXPECT_EQ(cursor.Readout(polar.graph), "r1:  t = 2.5   r = 2.5   x = -2.002859   y = 1.49618   dy/dx = 0.6113143");
}

// The cross in the curve's colour, with dotted guides to both axes; only the picture given.
TEST(TraceCursor, DrawsACrossAndDottedGuidesIntoThePictureOnly) {
  GraphFixture f;
  f.graph.equationTexts[1] = "5";
  f.graph.Replot();
  Canvas picture(400, 400);
  // The cursor is drawn over a copy, so the picture holds the curve as well as the cross.
  std::copy_n(f.canvas.pixels(), 400 * 400, picture.pixels());
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  cursor.Move(f.graph, TraceStep::Home);
  // Ten steps of ten columns from the left end.
  for (int n = 0; n < 10; ++n) cursor.Move(f.graph, TraceStep::FarRight);  // column 100, x = -5
  cursor.Draw(f.graph, picture);
  const Pixel green = f.graph.options.graphColors[1];
  const int column = 100, row = f.graph.YToRow(5);  // row 100
  for (int arm = -kTraceCrossArm; arm <= kTraceCrossArm; ++arm) {
    EXPECT_EQ(picture.at(column, row + arm), green) << arm;
    EXPECT_EQ(picture.at(column + arm, row), green) << arm;
  }
  // Down to the x axis at row 200 and across to the y axis at column 200, every other pixel.
  EXPECT_EQ(picture.at(column, row + kTraceCrossArm + 2), green);
  // Next to a dot of the guide the background must show through.
  EXPECT_EQ(picture.at(column, row + kTraceCrossArm + 3), test::kWhite);
  EXPECT_EQ(picture.at(column, 196), green);
  // Row 202 is below the x axis at row 200, so the guide has to end there.
  EXPECT_EQ(picture.at(column, 202), test::kWhite);
  // Row 100 itself carries the curve in the same colour, so a dot of the guide could not be told
  // apart there. The rows above and below must stay white, which shows that the guide is one pixel
  // thick.
  EXPECT_EQ(picture.at(column + 96, row - 1), test::kWhite);
  EXPECT_EQ(picture.at(column + 98, row + 1), test::kWhite);
  // The canvas itself is as the replot left it.
  GraphFixture plain;
  // A second graph with the same text, plotted without a cursor, is the reference for an untouched
  // canvas.
  plain.graph.equationTexts[1] = "5";
  plain.graph.Replot();
  EXPECT_TRUE(std::equal(f.canvas.pixels(), f.canvas.pixels() + 400 * 400, plain.canvas.pixels()));
  // Shows that the cursor really drew something, so the check before it cannot pass for lack of
  // drawing.
  EXPECT_FALSE(std::equal(f.canvas.pixels(), f.canvas.pixels() + 400 * 400, picture.pixels()));
}

TEST(TraceCursor, AnUndefinedPointDrawsADottedColumnAndFarPointsStayCheap) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sqrt(x)";
  f.graph.equationTexts[1] = "10^300";
  Canvas picture(400, 400);
  // A blank picture without the curve, so that the coloured pixels counted below are the cursor's
  // alone.
  picture.fill(test::kWhite);
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  cursor.Move(f.graph, TraceStep::Home);
  cursor.Draw(f.graph, picture);
  // Every other pixel of the 400 rows.
  EXPECT_EQ(test::PixelsOf(picture, test::kRed).size(), 200u);
  picture.fill(test::kWhite);
  // Keeps column 0, which is why the guide may colour no other column.
  cursor.Move(f.graph, TraceStep::NextCurve);
  cursor.Draw(f.graph, picture);  // far above the view: only the guide down to the x axis shows
  const auto guide = test::PixelsOf(picture, f.graph.options.graphColors[1]);
  EXPECT_FALSE(guide.empty());
  for (const auto& [x, y] : guide) EXPECT_EQ(x, 0) << x << "," << y;
}

TEST(ClickWatch, AClickIsAReleaseAtThePressedPixelWithNoMoveAway) {
  ClickWatch watch;
  EXPECT_FALSE(watch.release(5, 5)) << "a release without a press";
  watch.press(10, 20);
  watch.move(10, 20);  // a move message to the same pixel is no movement
  EXPECT_TRUE(watch.release(10, 20));
  watch.press(10, 20);
  // A release elsewhere is no click even without a move message in between.
  EXPECT_FALSE(watch.release(11, 20));
  watch.press(10, 20);
  watch.move(30, 40);
  // Coming back to the pressed pixel does not undo the move.
  EXPECT_FALSE(watch.release(10, 20)) << "a drag there and back still panned";
  // A release ends the press whether or not it was a click, so a second one needs a new press.
  EXPECT_FALSE(watch.release(10, 20)) << "the press has ended";
}

}  // namespace
}  // namespace corvane
