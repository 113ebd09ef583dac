// The mouse wheel zooms about the point under the pointer; Reset View brings the start view back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;

// What the host records for one redraw, in order. Comparing whole lists makes a second redraw or a
// changed order fail.
const std::vector<std::string> kRedraw = {"trace Replot", "showGraph", "repaintScales"};

// The list is taken by value, so putting the first event in front leaves kRedraw itself unchanged.
std::vector<std::string> After(const std::string& first, std::vector<std::string> rest) {
  rest.insert(rest.begin(), first);
  return rest;
}

TEST(WheelNotches, PartsAddUpToWholeNotchesAndKeepTheirRest) {
  // A notch is 120. In the case 100, 100, 40 the sums are 100 (no notch), 200 (one, leaving 80)
  // and 120 (one). The largest delta is 17895697 notches with a rest of 7, and adding 1 to that
  // rest must neither overflow nor make a notch.
  const struct {
    const char* what;
    std::vector<std::int32_t> deltas;
    std::vector<std::int32_t> notches;
  } cases[] = {
      {"one forward", {120}, {1}},
      {"one backward", {-120}, {-1}},
      {"two at once", {240}, {2}},
      {"halves", {60, 60, 60, 60}, {0, 1, 0, 1}},
      {"quarters backward", {-30, -30, -30, -30}, {0, 0, 0, -1}},
      {"more than one leaves a rest", {100, 100, 40}, {0, 1, 1}},
      {"a turn back cancels a part", {60, -60, 60}, {0, 0, 0}},
      {"a rest forward then a notch back", {80, -200}, {0, -1}},
      {"the largest movements", {std::numeric_limits<std::int32_t>::max(), 1},
       {17895697, 0}},
      {"the smallest movement", {std::numeric_limits<std::int32_t>::min()}, {-17895697}},
  };
  for (const auto& c : cases) {
    // A new counter for each case, since a rest left by one would shift the notches of the next.
    WheelNotches wheel;
    std::vector<std::int32_t> notches;
    for (std::int32_t delta : c.deltas) notches.push_back(wheel.add(delta));
    EXPECT_EQ(notches, c.notches) << c.what;
  }
}

// The view before the zoom and the pixel the pointer is on. The name in what also becomes the
// test's name.
struct WheelCase {
  const char* what;
  int width, height;
  double xMin, xMax, yMin, yMax;
  std::int32_t column, row;
};

// The views off the origin and at extreme sizes are where rounding could move the point to a
// neighbouring pixel.
const WheelCase kWheelCases[] = {
    {"centre of the start view", 400, 400, -10, 10, -10, 10, 200, 200},
    {"top-left pixel", 400, 400, -10, 10, -10, 10, 0, 0},
    {"bottom-right pixel", 400, 400, -10, 10, -10, 10, 399, 399},
    {"odd sizes, off centre", 337, 251, -10, 10, -10, 10, 17, 230},
    {"one side of the origin", 640, 480, 3, 7, 100, 250, 600, 20},
    {"far from the origin", 400, 300, 1e6, 1e6 + 1, -1e9, -1e9 + 2, 123, 77},
    {"a tiny range", 400, 400, 1e-12, 3e-12, -1e-300, 1e-300, 311, 5},
    {"a huge range", 400, 400, -1e300, 1e300, -1e300, 1e300, 45, 390},
};

class WheelZoom : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelZoom, KeepsThePointUnderThePointerAtItsPixelAndScalesByTheFactor) {
  const WheelCase& c = GetParam();
  for (const std::int32_t delta : {120, -120}) {
    SCOPED_TRACE(delta);
    GraphFixture f(c.width, c.height);
    ASSERT_TRUE(f.graph.SetRange(c.xMin, c.xMax, c.yMin, c.yMax, false));
    // The point is read before the zoom and looked up again afterwards, when it must still fall on
    // the same pixel.
    const double x = f.graph.ColumnToX(c.column);
    const double y = f.graph.RowToY(c.row);
    const double width = c.xMax - c.xMin, height = c.yMax - c.yMin;
    // Setting the range may have reached the host too; from here on only the zoom's own events and
    // fields are recorded.
    f.host.clear();

    f.graph.WheelZoom(c.column, c.row, delta);

    EXPECT_EQ(f.graph.XToColumn(x), c.column);
    EXPECT_EQ(f.graph.YToRow(y), c.row);
    // The new ends are rounded where they lie, so far from the origin the widths carry the
    // rounding of numbers that large.
    const double factor = delta > 0 ? 1 / 1.5 : 1.5;
    // The allowance grows with the larger end, not with the width. For ends near 1e9 it is about
    // 1.8e-6, although the range there is only 2 wide.
    const auto rounding = [](double a, double b) {
      return 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(a), std::abs(b));
    };
    EXPECT_NEAR(f.graph.xMax - f.graph.xMin, width * factor, rounding(c.xMin, c.xMax));
    EXPECT_NEAR(f.graph.yMax - f.graph.yMin, height * factor, rounding(c.yMin, c.yMax));
    EXPECT_EQ(f.host.events, After("trace WheelZoom", kRedraw));
    // The fields show the new ranges, as after every zoom.
    const std::vector<std::pair<int, double>> fields = {{FieldXMin, f.graph.xMin},
                                                        {FieldXMax, f.graph.xMax},
                                                        {FieldYMin, f.graph.yMin},
                                                        {FieldYMax, f.graph.yMax}};
    EXPECT_EQ(f.host.fields, fields);
  }
}

// The prefix makes the suite Wheel/WheelZoom, which keeps it apart from the plain WheelZoom tests
// below.
INSTANTIATE_TEST_SUITE_P(Wheel, WheelZoom, testing::ValuesIn(kWheelCases),
                         [](const auto& info) {
                           // GoogleTest does not accept spaces or hyphens in parameter names, so
                           // they are dropped and "top-left pixel" becomes topleftpixel. Names
                           // must still differ after that.
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(WheelZoom, InAndOutAgainComeBackToTheStartRange) {
  GraphFixture f;
  // The factors 1 / 1.5 and 1.5 are rounded, so the way back is compared to within a few units in
  // the last place and not exactly.
  f.graph.WheelZoom(57, 301, 120);
  f.graph.WheelZoom(57, 301, -120);
  EXPECT_DOUBLE_EQ(f.graph.xMin, -10);
  EXPECT_DOUBLE_EQ(f.graph.xMax, 10);
  EXPECT_DOUBLE_EQ(f.graph.yMin, -10);
  EXPECT_DOUBLE_EQ(f.graph.yMax, 10);
}

TEST(WheelZoom, PartsOfANotchWaitAndSeveralNotchesAreOneZoomByThePower) {
  GraphFixture f;
  f.graph.WheelZoom(100, 100, 60);
  EXPECT_EQ(f.graph.xMin, -10);
  // Half a notch is traced but changes no range, so there is no redraw and the fields are not
  // written.
  EXPECT_EQ(f.host.events, std::vector<std::string>{"trace WheelZoom"});
  EXPECT_TRUE(f.host.fields.empty());
  f.host.clear();

  // With the 60 still waiting this makes 360, three whole notches.
  f.graph.WheelZoom(100, 100, 60 + 240);  // the half notch and two more
  EXPECT_EQ(f.host.events, After("trace WheelZoom", kRedraw));
  EXPECT_EQ(f.host.fields.size(), 4u);
  GraphFixture once;
  // The comparison is exact, so the factor must be one power and not three zooms in a row, which
  // could round differently.
  once.graph.ZoomAround(100, 100, std::pow(1 / 1.5, 3), false);
  EXPECT_EQ(f.graph.xMin, once.graph.xMin);
  EXPECT_EQ(f.graph.yMax, once.graph.yMax);
}

TEST(WheelZoom, UsesTheZoomFactorOfTheGraph) {
  GraphFixture f;
  f.graph.zoomFactor = 2;
  // One notch back about the centre doubles the range, from -10 to 10 to -20 to 20.
  f.graph.WheelZoom(200, 200, -120);
  EXPECT_EQ(f.graph.xMin, -20);
  EXPECT_EQ(f.graph.xMax, 20);
}

TEST(WheelZoom, ARefusedTurnChangesNothingAndIsNotReported) {
  // A view too wide for its width to be a number has no point to zoom about.
  GraphFixture f;
  f.graph.SetRange(-1e308, 1e308, -1, 1, false);
  f.host.clear();
  f.graph.WheelZoom(10, 10, 120);
  EXPECT_EQ(f.graph.xMin, -1e308);
  EXPECT_EQ(f.graph.xMax, 1e308);
  EXPECT_EQ(f.host.events, std::vector<std::string>{"trace WheelZoom"});
  EXPECT_TRUE(f.host.fields.empty());
}

// The largest turns a wheel reports in one message: whatever their size, one change of the range
// (the four fields written once) and one redraw. Where the range allows every notch, the zoom is
// the factor raised to their number about the point under the pointer; where it would collapse
// first, the turn zooms in as far as the range allows, to a few doubles across.
TEST(WheelZoom, AHugeTurnIsOneRangeChangeAndOneRedraw) {
  // Selects what can be checked after each turn: the exact scale and the fixed point, a range only
  // a few doubles across, or a width that has become infinite.
  enum class Outcome { EveryNotch, ToTheLimit, Overflowing };
  // 32767 / 120 is 273 notches, a factor of about 1e48. Pixel 200, 200 is the origin, where
  // doubles are fine enough for so small a range. Column 57 is x = -7.15, where neighbouring
  // doubles are about 9e-16 apart, so the range collapses long before the last notch.
  const struct {
    const char* what;
    std::int32_t delta;
    double xMin, xMax, yMin, yMax;
    std::int32_t column, row;
    Outcome outcome;
  } cases[] = {
      {"273 notches out", -32768, -10, 10, -10, 10, 57, 301, Outcome::EveryNotch},
      {"273 notches in about the origin", 32767, -10, 10, -10, 10, 200, 200, Outcome::EveryNotch},
      {"in until the range collapses", 32767, -10, 10, -10, 10, 57, 301, Outcome::ToTheLimit},
      {"out past the doubles' limit", -32768, -1e300, 1e300, -1e300, 1e300, 57, 301, Outcome::Overflowing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GraphFixture f;
    ASSERT_TRUE(f.graph.SetRange(c.xMin, c.xMax, c.yMin, c.yMax, false));
    const double x = f.graph.ColumnToX(c.column), y = f.graph.RowToY(c.row);
    f.host.clear();
    f.graph.WheelZoom(c.column, c.row, c.delta);

    EXPECT_EQ(f.host.events, After("trace WheelZoom", kRedraw));
    const std::vector<std::pair<int, double>> fields = {
        {FieldXMin, f.graph.xMin}, {FieldXMax, f.graph.xMax}, {FieldYMin, f.graph.yMin}, {FieldYMax, f.graph.yMax}};
    EXPECT_EQ(f.host.fields, fields);
    // Integer division drops the part of a notch that stays waiting, as the zoom does.
    const double scale = std::pow(c.delta > 0 ? 1 / 1.5 : 1.5, std::abs(c.delta) / 120);
    switch (c.outcome) {
      case Outcome::EveryNotch:
        EXPECT_NEAR((f.graph.xMax - f.graph.xMin) / (c.xMax - c.xMin), scale, 1e-12 * scale);
        EXPECT_NEAR((f.graph.yMax - f.graph.yMin) / (c.yMax - c.yMin), scale, 1e-12 * scale);
        EXPECT_EQ(f.graph.XToColumn(x), c.column);
        EXPECT_EQ(f.graph.YToRow(y), c.row);
        break;
      case Outcome::ToTheLimit: {
        // Counts how many steps between neighbouring doubles fit in a range. Only the smaller of
        // the two counts is checked, because one axis can reach the limit while the other still
        // has room.
        const auto ulps = [](double low, double high) { return (high - low) / (std::nextafter(low, high) - low); };
        EXPECT_LE(std::min(ulps(f.graph.xMin, f.graph.xMax), ulps(f.graph.yMin, f.graph.yMax)), 4);
        break;
      }
      case Outcome::Overflowing:
        // 1e300 times 1e48 is far beyond the doubles, so only the infinite width can be checked,
        // not a ratio.
        EXPECT_TRUE(std::isinf(f.graph.xMax - f.graph.xMin));
        break;
    }
  }
}

TEST(ResetView, BringsBackTheStartRangesWithOneRedraw) {
  // Rectangular mode keeps the 2 and 3 set below, while the curve modes go back to -10 and 10.
  const struct {
    GraphMode mode;
    double tStart, tStop;  // afterwards
  } cases[] = {{GraphMode::Rectangular, 2, 3}, {GraphMode::Parametric, -10, 10},
               {GraphMode::Polar, -10, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(GraphModeNumber(c.mode));
    GraphFixture f;
    f.graph.options.graphMode = c.mode;
    f.graph.SetRange(1, 2, 300, 301, false);
    f.graph.SetStep(2, 3, false);
    f.host.clear();

    f.graph.ResetView();

    EXPECT_EQ(f.graph.xMin, -10);
    EXPECT_EQ(f.graph.xMax, 10);
    EXPECT_EQ(f.graph.yMin, -10);
    EXPECT_EQ(f.graph.yMax, 10);
    EXPECT_EQ(f.graph.tStart, c.tStart);
    EXPECT_EQ(f.graph.tStop, c.tStop);
    // The curve modes change the parameter range as well, and that must not add a second redraw.
    EXPECT_EQ(f.host.events, After("trace ResetView", kRedraw));
  }
}

}  // namespace
}  // namespace corvane
