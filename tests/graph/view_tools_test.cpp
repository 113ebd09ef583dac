// The view history, Zoom Fit, Equal Scale and the zoom box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/view_fit.h"
#include "graph/view_history.h"
#include "graph/zoom_box.h"
#include "canvas_pixels.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;

// The argument is half the x range, so xMax alone tells which view a history returned:
// ViewOfWidth(11) runs from -11 to 11.
GraphView ViewOfWidth(double width) { return {-width, width, -1, 1, -10, 10}; }

TEST(ViewHistory, KeepsTheLastFiftyViews) {
  ViewHistory history;
  for (int n = 1; n <= 60; ++n) history.Remember(ViewOfWidth(n));
  EXPECT_EQ(history.size(), ViewHistory::kLimit);
  int steps = 0;
  // Back() returns nullopt at the oldest view, which ends the loop; the last view it did return is
  // kept for the check below.
  std::optional<GraphView> view;
  while (const std::optional<GraphView> earlier = history.Back()) view = earlier, ++steps;
  // The newest view is the one being shown and Back() does not return it, so 50 stored views allow
  // 49 steps.
  EXPECT_EQ(steps, 49);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->xMax, 11);  // views 1 to 10 are gone
}

TEST(ViewHistory, NextOnlyAfterPreviousAndANewViewDropsWhatLayAhead) {
  ViewHistory history;
  // An empty history has nowhere to go back to and must say so instead of returning a default
  // view.
  EXPECT_FALSE(history.Back());
  for (int n = 1; n <= 3; ++n) history.Remember(ViewOfWidth(n));
  EXPECT_FALSE(history.Forward());
  EXPECT_EQ(history.Back(), ViewOfWidth(2));
  EXPECT_EQ(history.Back(), ViewOfWidth(1));
  // A refused step leaves the position where it was: the Forward() after it goes from view 1 to
  // view 2.
  EXPECT_FALSE(history.Back());
  EXPECT_EQ(history.Forward(), ViewOfWidth(2));
  // Remembering the view a step shows changes nothing; a new one ends the way forward.
  history.Remember(ViewOfWidth(2));
  EXPECT_EQ(history.Forward(), ViewOfWidth(3));
  EXPECT_EQ(history.Back(), ViewOfWidth(2));
  // At view 2 of 1, 2, 3 a new view takes the place of 3, so the history holds 1, 2, 7 and the way
  // back from 7 leads to 2.
  history.Remember(ViewOfWidth(7));
  EXPECT_FALSE(history.Forward());
  EXPECT_EQ(history.Back(), ViewOfWidth(2));
  EXPECT_EQ(history.size(), 3u);
}

TEST(ViewHistory, EveryWayOfChangingTheViewIsOneStepBack) {
  GraphFixture f;
  // The start view has to be remembered before the first change, or there would be no entry for
  // the last step back to reach.
  f.graph.RememberView();
  f.graph.ZoomIn();
  f.graph.WheelZoom(200, 200, -2 * kWheelNotch);  // a turn of two notches: one view
  const GraphView wheeled = f.graph.View();
  f.graph.BeginDrag(10, 10);
  f.graph.Drag(20, 10);
  f.graph.EndDrag(30, 10);  // the moves of a drag: one view
  const GraphView dragged = f.graph.View();
  f.graph.ResetView();
  // Five views are stored by now: the start, the zoom, the wheel turn, the drag and the reset. The
  // steps below walk back through them one at a time.
  f.host.clear();

  EXPECT_TRUE(f.graph.PreviousView());
  EXPECT_EQ(f.graph.View(), dragged);
  // A step redraws just once, and the event list must match in full, so a second redraw or a mouse
  // call would fail here.
  EXPECT_EQ(f.host.events, (std::vector<std::string>{"trace PreviousView", "trace Replot", "showGraph", "repaintScales"}));
  ASSERT_EQ(f.host.fields.size(), 4u);  // the fields show the view
  EXPECT_EQ(f.host.fields[0], (std::pair<int, double>{FieldXMin, dragged.xMin}));
  EXPECT_TRUE(f.graph.PreviousView());
  EXPECT_EQ(f.graph.View(), wheeled);
  EXPECT_TRUE(f.graph.PreviousView());
  // This is the view after ZoomIn(), half the start width of 20 divided by 1.5.
  EXPECT_EQ(f.graph.xMax, 6.666666666666666);
  EXPECT_TRUE(f.graph.PreviousView());
  EXPECT_EQ(f.graph.View(), GraphView{});
  EXPECT_FALSE(f.graph.PreviousView());
  EXPECT_TRUE(f.graph.NextView());
  EXPECT_EQ(f.graph.xMax, 6.666666666666666);
}

TEST(ViewHistory, CurveModesGetTheirParameterRangeBack) {
  GraphFixture f;
  // ResetView() puts the parameter range back only in the curve modes, so in rectangular mode the
  // check of tStop after the reset would fail.
  f.graph.options.graphMode = GraphMode::Parametric;
  f.graph.SetStep(0, 5, false);
  f.graph.RememberView();
  f.graph.ResetView();
  EXPECT_EQ(f.graph.tStop, 10);
  EXPECT_TRUE(f.graph.PreviousView());
  EXPECT_EQ(f.graph.tStart, 0);
  EXPECT_EQ(f.graph.tStop, 5);
}

TEST(FitSpan, PercentilesWidenedAndTheEdgeCases) {
  std::vector<double> ramp;
  // With 101 evenly spaced values each percentile falls exactly on a value, so the expected ends
  // need no interpolation. The margin is a twentieth of the distance between them: (98 - 2) / 20 =
  // 4.8.
  for (int i = 0; i <= 100; ++i) ramp.push_back(i);
  // 2nd and 98th percentile of 0..100 are 2 and 98; widened by 4.8 each way.
  const std::optional<ValueSpan> span = FitSpan(ramp);
  ASSERT_TRUE(span);
  EXPECT_DOUBLE_EQ(span->low, 2 - 4.8);
  EXPECT_DOUBLE_EQ(span->high, 98 + 4.8);

  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  // Values that are not finite are dropped before the percentiles are taken. The rest are all 3,
  // and a span of no height is widened by 1 each way to stay a usable range.
  const std::optional<ValueSpan> constant = FitSpan({3, nan, 3, inf, 3});
  ASSERT_TRUE(constant);
  EXPECT_EQ(constant->low, 2);
  EXPECT_EQ(constant->high, 4);
  EXPECT_FALSE(FitSpan({}));
  // Once the values that are not finite are dropped this list is as empty as the one above, and it
  // gives the same answer.
  EXPECT_FALSE(FitSpan({nan, inf, -inf}));
  EXPECT_FALSE(FitSpan({-1e308, 1e308}));  // widened beyond the doubles
}

// Bounds for each end of the fitted y range. They leave room because the fit depends on where the
// canvas columns sample the curve; equal bounds ask for an exact value.
struct FitCase {
  const char* text;
  double lowAtLeast, lowAtMost, highAtLeast, highAtMost;
};

TEST(ZoomFit, RectangularFitsYToTheColumnsAndKeepsX) {
  // For sqrt(x) over 0 to 10 the percentiles lie near x = 0.2 and x = 9.8, that is 0.45 and 3.13.
  // A margin of 0.13 each way gives about 0.31 to 3.26, inside the bounds given.
  const FitCase cases[] = {
      {"sin(x)", -1.11, -1.0, 1.0, 1.11},
      // The poles' huge values are left out: tan's 98th percentile over its periods is about 16.
      {"tan(x)", -25, -10, 10, 25},
      {"3", 2, 2, 4, 4},
      {"sqrt(x)", 0.2, 0.4, 3.1, 3.5},  // undefined left of 0: those columns are left out
  };
  for (const FitCase& c : cases) {
    GraphFixture f;
    f.graph.equationTexts[0] = c.text;
    f.graph.RememberView();
    // Cleared so that the first event recorded is the fit's own and not one from remembering the
    // view.
    f.host.clear();
    EXPECT_TRUE(f.graph.ZoomFit()) << c.text;
    EXPECT_EQ(f.graph.xMin, -10) << c.text;
    EXPECT_EQ(f.graph.xMax, 10) << c.text;
    EXPECT_GE(f.graph.yMin, c.lowAtLeast) << c.text;
    EXPECT_LE(f.graph.yMin, c.lowAtMost) << c.text;
    EXPECT_GE(f.graph.yMax, c.highAtLeast) << c.text;
    EXPECT_LE(f.graph.yMax, c.highAtMost) << c.text;
    EXPECT_EQ(f.host.events.front(), "trace ZoomFit");
    EXPECT_TRUE(f.graph.PreviousView()) << c.text;  // a fit is a view of its own
  }
}

TEST(ZoomFit, SeveralCurvesArePooled) {
  GraphFixture f;
  f.graph.equationTexts[0] = "sin(x)";
  // Slots 1 and 2 stay empty between the two curves, so the fit must pass over gaps. The pooled
  // values run from about -1 to 11 and are widened by about 0.6; fitting either curve alone would
  // fail one of the two bounds.
  f.graph.equationTexts[3] = "sin(x)+10";
  EXPECT_TRUE(f.graph.ZoomFit());
  EXPECT_LT(f.graph.yMin, -0.5);
  EXPECT_GT(f.graph.yMax, 10.5);
}

TEST(ZoomFit, NothingToFitLeavesTheView) {
  // No equation at all, a curve undefined everywhere and a constant that cannot be evaluated each
  // leave no finite value to fit.
  for (const char* text : {"", "sqrt(-1-x^2)", "1/0"}) {
    GraphFixture f;
    f.graph.equationTexts[0] = text;
    f.host.clear();
    EXPECT_FALSE(f.graph.ZoomFit()) << text;
    EXPECT_EQ(f.graph.View(), GraphView{}) << text;
    // The call is traced before it is known to fail, but nothing is redrawn.
    EXPECT_EQ(f.host.events, std::vector<std::string>{"trace ZoomFit"}) << text;
  }
}

TEST(ZoomFit, CurveModesFitXAndY) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Parametric;
  // In parametric mode slots 0 and 1 together make one curve, the first giving x and the second y.
  // Here x runs from 2 to 4 and y from -2 to 2, so the margins are 0.1 and 0.2.
  f.graph.equationTexts[0] = "3+cos(t)";
  f.graph.equationTexts[1] = "2*sin(t)";
  EXPECT_TRUE(f.graph.ZoomFit());
  EXPECT_NEAR(f.graph.xMin, 2 - 0.1, 0.02);
  EXPECT_NEAR(f.graph.xMax, 4 + 0.1, 0.02);
  EXPECT_NEAR(f.graph.yMin, -2 - 0.2, 0.04);
  EXPECT_NEAR(f.graph.yMax, 2 + 0.2, 0.04);

  GraphFixture polar;
  polar.graph.options.graphMode = GraphMode::Polar;
  // A polar curve of constant radius 1 is the unit circle; its width of 2 gives a margin of 0.1 on
  // each side. The slot used is not the first, so the fit has to look past empty ones.
  polar.graph.equationTexts[2] = "1";
  EXPECT_TRUE(polar.graph.ZoomFit());
  EXPECT_NEAR(polar.graph.xMax, 1.1, 0.02);
  EXPECT_NEAR(polar.graph.yMin, -1.1, 0.02);
}

struct EqualCase {
  int width, height;
  ViewRange from, to;
};

TEST(EqualScale, WidensTheRangeWithFewerUnitsPerPixel) {
  // In the third case x has 4 / 400 = 0.01 units per pixel and y only 1 / 400. Y therefore grows
  // to 4 units about its centre 10.5, which is 8.5 to 12.5. The range with more units per pixel is
  // kept, so nothing visible before is cut off.
  const EqualCase cases[] = {
      {800, 400, {-10, 10, -10, 10}, {-20, 20, -10, 10}},  // wide canvas: x widened
      {400, 800, {-10, 10, -10, 10}, {-10, 10, -20, 20}},  // tall canvas: y widened
      {400, 400, {0, 4, 10, 11}, {0, 4, 8.5, 12.5}},       // about the centre
      {400, 200, {-2, 2, -1, 1}, {-2, 2, -1, 1}},          // already equal
  };
  for (const EqualCase& c : cases) {
    GraphFixture f(c.width, c.height);
    f.graph.SetRange(c.from.xMin, c.from.xMax, c.from.yMin, c.from.yMax, false);
    EXPECT_TRUE(f.graph.EqualScale());
    EXPECT_EQ(f.graph.xMin, c.to.xMin) << c.width << "x" << c.height;
    EXPECT_EQ(f.graph.xMax, c.to.xMax) << c.width << "x" << c.height;
    EXPECT_EQ(f.graph.yMin, c.to.yMin) << c.width << "x" << c.height;
    EXPECT_EQ(f.graph.yMax, c.to.yMax) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(f.graph.ColumnWidth(), f.graph.RowHeight());
  }
}

TEST(ZoomToBox, ZoomsToTheRectangleInEitherDirection) {
  // The same rectangle, dragged from its top left and from its bottom right. At 0.05 units per
  // pixel columns 100 and 300 are x = -5 and 5, and rows 100 and 200 are y = 5 and 0.
  for (const BoxCorners corners : {BoxCorners{100, 100, 300, 200}, BoxCorners{300, 200, 100, 100}}) {
    GraphFixture f;
    EXPECT_TRUE(f.graph.ZoomToBox(corners.x0, corners.y0, corners.x1, corners.y1));
    EXPECT_EQ(f.graph.View(), (GraphView{-5, 5, 0, 5, -10, 10}));
  }
}

TEST(ZoomToBox, UnderThreePixelsEitherWayDoesNothing) {
  // One side that is too short is enough to refuse the box, however long the other is: the first
  // is 2 pixels wide and the second 2 pixels high, dragged upwards.
  for (const BoxCorners corners : {BoxCorners{100, 100, 102, 300}, BoxCorners{100, 100, 300, 98}, BoxCorners{5, 5, 5, 5}}) {
    GraphFixture f;
    f.host.clear();
    EXPECT_FALSE(f.graph.ZoomToBox(corners.x0, corners.y0, corners.x1, corners.y1));
    EXPECT_EQ(f.graph.View(), GraphView{});
    EXPECT_EQ(f.host.events, std::vector<std::string>{"trace ZoomBox"});
  }
}

TEST(ZoomBox, ArmedForOnePressAndCancelled) {
  ZoomBox box;
  // Ending without a box begun returns nothing, so a stray release of the button causes no zoom.
  EXPECT_FALSE(box.End(1, 1));
  box.Arm();
  EXPECT_TRUE(box.armed());
  box.Begin(10, 20, ZoomBox::Button::Left);
  // Begin() uses up the arming, so the next press does not start another box unless Arm() is
  // called again.
  EXPECT_FALSE(box.armed());
  EXPECT_EQ(box.button(), ZoomBox::Button::Left);
  EXPECT_TRUE(box.active());
  box.Move(50, 5);
  // The release position replaces the last Move(), so y1 is 4 and not 5. The corners come back in
  // the order they were dragged, with y0 = 20 below y1, and are not sorted.
  const std::optional<BoxCorners> corners = box.End(60, 4);
  ASSERT_TRUE(corners);
  EXPECT_EQ(corners->x0, 10);
  EXPECT_EQ(corners->y1, 4);
  EXPECT_FALSE(box.active());

  box.Arm();
  box.Begin(1, 1, ZoomBox::Button::Right);
  // Cancelling drops the box itself, so the End() that follows has no corners to return.
  box.Cancel();
  EXPECT_FALSE(box.active());
  EXPECT_FALSE(box.armed());
  EXPECT_FALSE(box.End(9, 9));
}

TEST(ZoomBox, DrawsADottedOutlineInTheOppositeColour) {
  Canvas picture(20, 10);
  picture.fill(test::kWhite);
  ZoomBox box;
  // A box can begin without Arm(). It is dragged to the left, so drawing has to sort its corners
  // first.
  box.Begin(15, 2, ZoomBox::Button::Right);
  box.Move(4, 7);
  box.Draw(picture);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The outline includes both corner pixels, and a dot is set where x + y is even. The dots
      // therefore depend on the place in the picture and not on where the drag began.
      const bool edge = ((x == 4 || x == 15) && y >= 2 && y <= 7) || ((y == 2 || y == 7) && x >= 4 && x <= 15);
      const Pixel expected = edge && (x + y) % 2 == 0 ? test::kBlack : test::kWhite;
      EXPECT_EQ(picture.at(x, y), expected) << x << "," << y;
    }
  }
  // A box reaching far outside is drawn up to the picture's edges.
  picture.fill(test::kWhite);
  box.Begin(-100000, 5, ZoomBox::Button::Right);
  box.Move(100000, 100000);
  box.Draw(picture);
  EXPECT_EQ(picture.at(0, 5), test::kWhite);  // (0 + 5) is odd: a gap of the dots
  EXPECT_EQ(picture.at(1, 5), test::kBlack);
  // 3 + 9 is even, so a bottom edge wrongly pulled in to the last row would put a black dot here.
  EXPECT_EQ(picture.at(3, 9), test::kWhite);  // the bottom edge lies below the picture
}

}  // namespace
}  // namespace corvane
