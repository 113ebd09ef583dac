// Zooming about the centre and dragging the view with the mouse.
#include <gtest/gtest.h>

#include <limits>

#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;

// Compares the ends exactly, so the long decimals in these tests fix the result to its last bit
// and a reordered calculation can fail them.
void ExpectRange(const Graph& g, double xMin, double xMax, double yMin, double yMax) {
  EXPECT_EQ(g.xMin, xMin);
  EXPECT_EQ(g.xMax, xMax);
  EXPECT_EQ(g.yMin, yMin);
  EXPECT_EQ(g.yMax, yMax);
}

const std::vector<std::string> kRedraw = {"trace Replot", "showGraph", "repaintScales"};

// Works on its own copy of the list, so kRedraw can be passed again and again.
std::vector<std::string> After(const std::string& first, std::vector<std::string> rest) {
  rest.insert(rest.begin(), first);
  return rest;
}

TEST(Zoom, InAndBackOut) {
  GraphFixture f;
  f.graph.ZoomIn();
  ExpectRange(f.graph, -6.666666666666666, 6.666666666666666, -6.666666666666666,
              6.666666666666666);
  EXPECT_EQ(f.host.events, After("trace ZoomIn", kRedraw));
  // The fields get the doubles; the host writes them in "%f" form.
  const std::vector<std::pair<int, double>> fields = {{FieldXMin, -6.666666666666666},
                                                      {FieldXMax, 6.666666666666666},
                                                      {FieldYMin, -6.666666666666666},
                                                      {FieldYMax, 6.666666666666666}};
  EXPECT_EQ(f.host.fields, fields);
  f.host.clear();
  f.graph.ZoomOut();
  // Zooming out undoes the rounding of the zoom in and gives exactly 10 again, so repeated use of
  // the two does not drift here.
  ExpectRange(f.graph, -10, 10, -10, 10);
  EXPECT_EQ(f.host.events, After("trace ZoomOut", kRedraw));
}

TEST(Zoom, OutFromTheStart) {
  GraphFixture f;
  f.graph.ZoomOut();
  ExpectRange(f.graph, -15, 15, -15, 15);
}

TEST(Zoom, KeepsTheCentre) {
  GraphFixture f;
  // The centre is 5 and half the width becomes 5 / 1.5 = 3.33, giving 1.67 to 8.33.
  f.graph.SetRange(0, 10, 0, 10, false);
  f.graph.ZoomIn();
  ExpectRange(f.graph, 1.666666666666667, 8.333333333333332, 1.666666666666667,
              8.333333333333332);
}

TEST(Zoom, RefusedRangesChangeNothing) {
  // A factor of 0 would leave no width, a negative one would swap the ends and NaN would make both
  // ends NaN. Zoom() returns false for each and the host hears nothing.
  for (const double factor : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    GraphFixture f;
    EXPECT_FALSE(f.graph.Zoom(factor)) << factor;
    ExpectRange(f.graph, -10, 10, -10, 10);
    EXPECT_TRUE(f.host.events.empty());
  }
  // Zooming in on the smallest range collapses it.
  GraphFixture f;
  // 5e-324 is the smallest positive double, so no narrower range about the same centre has two
  // different ends. ZoomIn() is still traced before it is refused.
  f.graph.SetRange(0, 5e-324, 0, 5e-324, false);
  f.host.clear();
  f.graph.ZoomIn();
  ExpectRange(f.graph, 0, 5e-324, 0, 5e-324);
  EXPECT_EQ(f.host.events, std::vector<std::string>{"trace ZoomIn"});
}

TEST(Drag, FollowsTheMouse) {
  GraphFixture f;
  f.graph.BeginDrag(100, 100);
  EXPECT_TRUE(f.graph.dragging);
  EXPECT_EQ(f.host.events, std::vector<std::string>{"captureMouse"});
  f.host.clear();
  // At 0.05 units per pixel 20 pixels are 1 unit. The picture follows the mouse to the right, so
  // the range itself moves left.
  f.graph.Drag(120, 100);  // 20 pixels right
  ExpectRange(f.graph, -11, 9, -10, 10);
  EXPECT_EQ(f.host.events, kRedraw);
  // Each move is measured from the last drag point and not from the press, so x does not shift a
  // second time. Rows count downwards, so dragging down raises the y range.
  f.graph.Drag(120, 120);  // then 20 pixels down
  ExpectRange(f.graph, -11, 9, -9, 11);
  EXPECT_EQ(f.graph.dragX, 120);
  EXPECT_EQ(f.graph.dragY, 120);
}

TEST(Drag, PressAndReleaseWithoutMovingRedrawsOnce) {
  GraphFixture f;
  f.graph.BeginDrag(50, 60);
  // The release runs the drag step even without movement, hence the one redraw, and lets go of the
  // mouse only after it.
  f.graph.EndDrag(50, 60);
  ExpectRange(f.graph, -10, 10, -10, 10);
  EXPECT_FALSE(f.graph.dragging);
  EXPECT_EQ(f.host.events, (std::vector<std::string>{"captureMouse", "trace Replot", "showGraph",
                                                     "repaintScales", "releaseMouse"}));
}

TEST(Drag, ReleaseCountsTheLastMovement) {
  GraphFixture f;
  f.graph.BeginDrag(0, 0);
  // 40 pixels to the left with no Drag() before are 2 units, so the release must apply its own
  // position or that movement would be lost.
  f.graph.EndDrag(-40, 0);
  ExpectRange(f.graph, -8, 12, -10, 10);
}

TEST(Drag, MovesWithoutAPressDoNothing) {
  GraphFixture f;
  // Without BeginDrag() the position is not even stored, so a later drag cannot start from it.
  f.graph.Drag(300, 300);
  ExpectRange(f.graph, -10, 10, -10, 10);
  EXPECT_TRUE(f.host.events.empty());
  EXPECT_EQ(f.graph.dragX, 0);
}

TEST(Drag, RefusedRangeStillMovesTheDragPoint) {
  GraphFixture f;
  f.graph.SetRange(-1e308, 1e308, -10, 10, false);  // the width is infinite
  f.host.clear();
  f.graph.BeginDrag(0, 0);
  f.graph.Drag(10, 0);
  ExpectRange(f.graph, -1e308, 1e308, -10, 10);
  // The drag point advances although the range is refused; otherwise the skipped distance would be
  // added to the next move that succeeds.
  EXPECT_EQ(f.graph.dragX, 10);
  EXPECT_EQ(f.host.events, std::vector<std::string>{"captureMouse"});
}

TEST(Drag, ExtremePositionsDoNotOverflow) {
  GraphFixture f;
  // The distance between these two columns does not fit in 32 bits, so it has to be taken in a
  // wider type before it is scaled.
  f.graph.BeginDrag(std::numeric_limits<std::int32_t>::min(), 0);
  f.graph.Drag(std::numeric_limits<std::int32_t>::max(), 0);
  // (2^32 - 1) columns of 0.05 each.
  EXPECT_EQ(f.graph.xMin, -10 - (4294967295.0 * 20) / 400);
}

}  // namespace
}  // namespace corvane
