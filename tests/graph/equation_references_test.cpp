// Equations that call each other (y1(x), y1'(x)): checked together, plotted, traced and read by
// the tools as the equations they stand for.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graph/column_values.h"
#include "graph/integral_area.h"
#include "graph/key_points.h"
#include "graph/plot_check.h"
#include "graph/trace_cursor.h"
#include "graph/value_table.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;
using Texts = std::array<std::string, kEquationSlots>;

// The texts of all slots are checked as one set, because an equation may call another slot's.
struct CheckCase {
  GraphMode mode;
  Texts texts;
  int failingSlot;  // -1: accepted
};

class ReferenceCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ReferenceCheck, TextsCallTheEquationsBeingChecked) {
  const CheckCase& c = GetParam();
  Texts texts = c.texts;
  const std::optional<UserMessage> message = CheckEquations(c.mode, texts);
  if (c.failingSlot < 0) {
    EXPECT_FALSE(message) << message->text;
    // Without this return, the lines below would index the texts with -1.
    return;
  }
  ASSERT_TRUE(message);
  EXPECT_EQ(message->slot, c.failingSlot);
  // The message quotes the text as the case gives it, so it is taken from c and not from the copy
  // handed to the check.
  EXPECT_EQ(message->text, kUnableToEvaluate + c.texts[c.failingSlot]);
  EXPECT_STREQ(message->caption.c_str(), kExpressionErrorCaption);
}

// The second case is a chain through all eight slots, each calling the one before it. Where
// several slots fail, the lowest is reported: both equations of the cycle are bad, but slot 0 is
// named, and y1(x) after nosuch(x) fails only as a consequence. In the parametric and polar modes
// a call such as y1(t) is itself the error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceCheck,
    testing::Values(
        CheckCase{GraphMode::Rectangular, {"sin(x)", "y1'(x)", "y1''(x)+y2(1)", "y3(y1(x))"}, -1},
        CheckCase{GraphMode::Rectangular, {"x", "y1(x)", "y2(x)", "y3(x)", "y4(x)", "y5(x)", "y6(x)", "y7(x)"}, -1},
        CheckCase{GraphMode::Rectangular, {"y2(x)", "y1(x)"}, 0},             // a cycle
        CheckCase{GraphMode::Rectangular, {"x", "y2'(x)"}, 1},                 // itself
        CheckCase{GraphMode::Rectangular, {"", "y1(x)"}, 1},                   // an empty slot
        CheckCase{GraphMode::Rectangular, {"x", " ", "y2(x)"}, 2},             // a blank one
        CheckCase{GraphMode::Rectangular, {"nosuch(x)", "y1(x)"}, 0},          // the first failure
        CheckCase{GraphMode::Rectangular, {"x", "y1'''(x)"}, 1},               // two primes at most
        CheckCase{GraphMode::Parametric, {"t", "t", "y1(t)", "t"}, 2},        // no references
        CheckCase{GraphMode::Polar, {"t", "y1(t)"}, 1}));

TEST(PlottableEquations, LeaveOutWhatCallsAnEquationLeftOut) {
  // The failure spreads along the calls: y1 does not compile, so y2 goes, and with it y3. The
  // slots left out become empty instead of closing up, so y4 is still x when y5 calls it.
  const Texts kept = PlottableEquations(GraphMode::Rectangular, {"nosuch(x)", "y1(x)", "y2'(x)+1", "x", "y4(x)"});
  EXPECT_EQ(kept, (Texts{"", "", "", "x", "y4(x)"}));
}

// Bits of hidden stand for slots, so 1 hides y1. Options are left as the caller set them, which
// must happen before this call because it replots.
void Plot(GraphFixture& f, const Texts& texts, std::uint32_t hidden = 0) {
  f.graph.equationTexts = texts;
  f.graph.hiddenCurves = hidden;
  f.graph.Replot();
}

// Both canvases must have the same size: the number of pixels compared comes from a alone.
bool SamePicture(const Canvas& a, const Canvas& b) {
  return std::equal(a.pixels(), a.pixels() + std::size_t(a.width()) * a.height(), b.pixels());
}

TEST(EquationReferences, ADerivativePlotsTheBitsOfItsClosedForm) {
  GraphFixture derived, closed;
  Plot(derived, {"sin(x)", "y1'(x)"});
  Plot(closed, {"sin(x)", "cos(x)"});
  EXPECT_TRUE(SamePicture(derived.canvas, closed.canvas));
  const std::size_t width = std::size_t(derived.canvas.width());
  std::vector<double> xs(width), derivative(width), cosine(width);
  ASSERT_TRUE(ColumnValues(derived.graph, "y1'(x)", xs, derivative));
  ASSERT_TRUE(ColumnValues(closed.graph, "cos(x)", xs, cosine));
  // Comparing bytes is stricter than ==, which would take 0 and -0 as equal.
  EXPECT_EQ(std::memcmp(derivative.data(), cosine.data(), width * sizeof(double)), 0);

  // Hidden, the called curve is not drawn but still answers.
  GraphFixture hidden, alone;
  Plot(hidden, {"sin(x)", "y1'(x)"}, 1);
  // The empty first slot keeps cos(x) in the second one, and so in the same colour as y1'(x) in
  // the other graph.
  Plot(alone, {"", "cos(x)"});
  EXPECT_TRUE(SamePicture(hidden.canvas, alone.canvas));
}

TEST(EquationReferences, TheToolsReadTheEquationsCalled) {
  GraphFixture f;
  // y2 stands for 3*x^2/3 - 1 = x^2 - 1, which gives the values below: at 2 it is 3 with slope 4,
  // and at 3 it is 8 beside y1's 27.
  Plot(f, {"x^3", "y1'(x)/3 - 1"});
  TraceCursor cursor;
  ASSERT_TRUE(cursor.StartOn(f.graph, 1, 2, 2, 2));
  EXPECT_EQ(cursor.Readout(f.graph), "y2:  x = 2   y = 3   dy/dx = 4");

  ValueTable table(f.graph);
  std::vector<double> row;
  table.Rows(3, 1, 0, 1, row);
  EXPECT_EQ(row, (std::vector<double>{3, 27, 8}));

  const Integral area = IntegrateCurve(f.graph, 1, 0, 3);  // x^2 - 1 from 0 to 3
  ASSERT_TRUE(area.converged);
  // x^3/3 - x at 3 is 9 - 3 = 6, and 0 at 0.
  EXPECT_NEAR(area.value, 6, 1e-12);

  std::vector<double> roots;
  // Only y2's roots are kept, since y1 = x^3 has one of its own at 0. They must come out exact and
  // in ascending order.
  for (const KeyPoint& point : FindKeyPoints(f.graph).points)
    if (point.curve == 1 && point.kind == KeyPointKind::Root) roots.push_back(point.x);
  EXPECT_EQ(roots, (std::vector<double>{-1, 1}));
}

TEST(EquationReferences, AVariableMovesTheCurvesThatCallAnEquationReadingIt) {
  GraphFixture f;
  Plot(f, {"k*x^2", "y1'(x)", "q"}, 1);
  EXPECT_TRUE(f.graph.DrawsCurveUsing("k")) << "y2 reads k through the hidden y1";
  EXPECT_TRUE(f.graph.DrawsCurveUsing("q"));
  // Now y2 no longer calls y1, so a change of k moves nothing that is drawn.
  Plot(f, {"k*x^2", "x", "q"}, 1);
  EXPECT_FALSE(f.graph.DrawsCurveUsing("k")) << "only the hidden curve reads it";
}

struct SlopeCase {
  const char* name;
  GraphMode mode;
  AngleUnit unit;
  Texts texts;
  double position;
  const char* readout;
};

class TraceSlope : public testing::TestWithParam<SlopeCase> {};

TEST_P(TraceSlope, ReadsTheExactSlopeAtTheCursor) {
  const SlopeCase& c = GetParam();
  GraphFixture f;
  // Mode and angle unit go first, because Plot draws with the options it finds.
  f.graph.options.graphMode = c.mode;
  f.graph.options.angleUnit = c.unit;
  Plot(f, c.texts);
  TraceCursor cursor;
  ASSERT_TRUE(cursor.Start(f.graph));
  cursor.GoTo(f.graph, c.position);
  EXPECT_EQ(cursor.Readout(f.graph), c.readout);
}

// The slopes can be worked by hand. In degrees sin rises by pi/180 = 0.01745329 per unit at 0. For
// x = t^2, y = t^3 at t = 2 the slope is 12/4 = 3; for y = t at t = 0 it is 1/0, so undefined. On
// the circle it is -1.080605/1.682942 = -0.6420926. For r = t at 90 degrees, y' = 1 and x' =
// -90*pi/180 = -pi/2, which gives -2/pi = -0.6366198.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraceSlope,
    testing::Values(
        SlopeCase{"Rectangular", GraphMode::Rectangular, AngleUnit::Radians, {"x^2-3*x"}, 2,
                  "y1:  x = 2   y = -2   dy/dx = 1"},
        SlopeCase{"Degrees", GraphMode::Rectangular, AngleUnit::Degrees, {"sin(x)"}, 0,
                  "y1:  x = 0   y = 0   dy/dx = 0.01745329"},
        SlopeCase{"UndefinedAtTheDomainsEdge", GraphMode::Rectangular, AngleUnit::Radians, {"sqrt(x)"}, 0,
                  "y1:  x = 0   y = 0   dy/dx = undefined"},
        SlopeCase{"UndefinedAtAJump", GraphMode::Rectangular, AngleUnit::Radians, {"floor(x)"}, 1,
                  "y1:  x = 1   y = 0   dy/dx = undefined"},
        SlopeCase{"ParametricIsYPrimeOverXPrime", GraphMode::Parametric, AngleUnit::Radians, {"t^2", "t^3"}, 2,
                  "x1,y1:  t = 2   x = 4   y = 8   dy/dx = 3"},
        SlopeCase{"ParametricVerticalTangent", GraphMode::Parametric, AngleUnit::Radians, {"t^2", "t"}, 0,
                  "x1,y1:  t = 0   x = 0   y = 0   dy/dx = undefined"},
        SlopeCase{"PolarCircleIsMinusXOverY", GraphMode::Polar, AngleUnit::Radians, {"2"}, 1,
                  "r1:  t = 1   r = 2   x = 1.080605   y = 1.682942   dy/dx = -0.6420926"},
        SlopeCase{"PolarInDegrees", GraphMode::Polar, AngleUnit::Degrees, {"t"}, 90,
                  "r1:  t = 90   r = 90   x = 0   y = 90   dy/dx = -0.6366198"}),
    [](const testing::TestParamInfo<SlopeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace corvane
