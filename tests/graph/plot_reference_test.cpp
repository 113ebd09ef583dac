// The plotters evaluate a whole row of samples, or a whole halving level, in one batch. Their
// pictures must be those of the plain rules: one evaluation per sample, in the order of a
// column-by-column walk and a depth-first subdivision.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "plain_plotters.h"
#include "recording_host.h"

namespace corvane {
namespace {

struct Scene {
  GraphMode mode;
  std::array<std::string, kEquationSlots> texts;
};

// Besides plain curves, the texts hold poles, values that overflow or are not finite, unknown
// names and assignments. Assignments such as "x = x/2" write to the sampled variable itself, so a
// batch that let one sample's change reach another could draw a different picture.
const Scene kScenes[] = {
    {GraphMode::Rectangular, {"x^2/10", "sin(x)*5", "tan(x)", "1/x", "sqrt(x)", "log(x)", "x^1000", "0/0"}},
    {GraphMode::Rectangular, {"y", "a = a + 1", "sin = x", "v = x*2", "x = x/2", "mod(x,0)", "10^308*x", "1000000"}},
    {GraphMode::Rectangular, {"arctan2(x,1)*3", "floor(x)", "abs(x)-5", "exp(x)", "-x", "x^3/50-x", "2 x", "(x+1"}},
    {GraphMode::Parametric, {"cos(t)", "sin(t)", "10*sin(1000*t)", "10*cos(999*t)", "1/t", "1/(t-1)", "sqrt(t)*3", "t"}},
    {GraphMode::Parametric, {"sin = t", "t", "q", "t", "t = t*2", "t*t/10", "1000*sin(1000*t)", "0/0"}},
    {GraphMode::Polar, {"1", "t", "2*sin(3*t)", "10*sin(1000*t)", "exp(sin(t))-2*cos(4*t)", "q", "1/t", "r = t/2"}},
};

struct View {
  int width, height;
  double xMin, xMax, yMin, yMax, tStart, tStop;
};

// The later views are edge cases: a parameter range that runs backwards from 9 to -9, one of zero
// length at 2, a huge row range, and a canvas one pixel wide.
const View kViews[] = {
    {400, 400, -10, 10, -10, 10, -10, 10},
    {173, 97, -3.5, 12.25, -2, 40, 9, -9},
    {61, 300, -1e-3, 1e-3, -1e300, 1e300, 2, 2},
    {1, 40, -10, 10, -10, 10, 0, 18.84955592},
};

TEST(PlotReference, BatchedPlotsDrawThePlainRulesPicture) {
  for (const View& view : kViews) {
    for (const Scene& scene : kScenes) {
      test::GraphFixture batched(view.width, view.height), plain(view.width, view.height);
      // Both graphs get the same mode and ranges, so the way of plotting is all that can differ.
      for (Graph* graph : {&batched.graph, &plain.graph}) {
        graph->options.graphMode = scene.mode;
        ASSERT_TRUE(graph->SetRange(view.xMin, view.xMax, view.yMin, view.yMax, false));
        ASSERT_TRUE(graph->SetStep(view.tStart, view.tStop, false));
      }
      batched.graph.equationTexts = scene.texts;
      batched.graph.Replot();
      // Empties its graph's own equations before drawing the background, so the batched plotters
      // add nothing to the reference picture.
      plain::Replot(plain.graph, scene.texts);
      const std::size_t pixels = std::size_t(view.width) * std::size_t(view.height);
      // Without a difference a is the end pointer. Otherwise the reported index gives the place:
      // on the 400-wide canvas, pixel 805 is column 5 of row 2.
      const auto [a, b] = std::mismatch(batched.canvas.pixels(), batched.canvas.pixels() + pixels, plain.canvas.pixels());
      EXPECT_EQ(a, batched.canvas.pixels() + pixels)
          << scene.texts[0] << " ... on " << view.width << "x" << view.height << ": first difference at pixel "
          << (a - batched.canvas.pixels());
    }
  }
}

}  // namespace
}  // namespace corvane
