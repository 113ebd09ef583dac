// The table of values: its columns in each mode, its rows against single evaluations, its texts.
#include "graph/value_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/expression.h"
#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;
using Headers = std::vector<std::string>;

TEST(ValueTable, HasTheParameterAndAColumnPerPlottedCurveOfTheMode) {
  GraphFixture f;
  // Slots 0, 2 and 7 have texts, hence y1, y3 and y8. Read as pairs, slots 0 and 1 and slots 2 and
  // 3 have an x, and their empty y still gets a column.
  f.graph.equationTexts = {"x", "", "x^2", "", "", "", "", "1"};
  EXPECT_EQ(ValueTable(f.graph).headers(), (Headers{"x", "y1", "y3", "y8"}));
  // The pairs whose x has a text: the fourth's is empty.
  f.graph.options.graphMode = GraphMode::Parametric;
  EXPECT_EQ(ValueTable(f.graph).headers(), (Headers{"t", "x1", "y1", "x2", "y2"}));
  f.graph.options.graphMode = GraphMode::Polar;
  EXPECT_EQ(ValueTable(f.graph).headers(), (Headers{"t", "r1", "r3", "r8"}));
  f.graph.equationTexts = {};
  // With nothing plotted the parameter column remains.
  EXPECT_EQ(ValueTable(f.graph).headers(), (Headers{"t"}));
}

// What one evaluation on its own gives: the batch must give the same bits, and no number where the
// evaluation fails.
double Single(const std::string& text, const char* variable, double value) {
  // A new context for each value, holding the built-ins and one variable, so no state passes from
  // one evaluation to the next.
  EvalContext context;
  registerBuiltins(context);
  Expression expression(context);
  context.setVariable(variable, value);
  // Failing to compile and failing to evaluate both become NaN, which is how the table marks a
  // cell without a number.
  return expression.compile(text) && expression.evaluate() ? expression.result() : NAN;
}

// Compares bits so that 0 and -0 count as different, which == would miss. Two NaNs match whatever
// their bits.
bool SameValue(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

TEST(ValueTable, RowsGiveWhatSingleEvaluationsGive) {
  GraphFixture f;
  f.graph.equationTexts = {"sin(x)*x", "1/x", "sqrt(x)", "if(x<0,floor(x),x^x)"};
  ValueTable table(f.graph);
  const double start = -10, step = 0.001;
  std::vector<double> values;
  // Three blocks: the first rows, the rows around x = 0, where 1/x, sqrt and the if change
  // behaviour, and the last 300 rows of the table.
  for (const std::size_t first : {std::size_t(0), std::size_t(9990), kValueTableRows - 300}) {
    table.Rows(start, step, first, 300, values);
    for (std::size_t i = 0; i < 300; ++i) {
      const double x = start + static_cast<double>(first + i) * step;
      // The values lie row by row: five to a row, x first and then the four curves, so cell (i,
      // curve) is at i * 5 + 1 + curve.
      ASSERT_EQ(values[i * 5], x);
      for (std::size_t curve = 0; curve < 4; ++curve) {
        const double expected = Single(f.graph.equationTexts[curve], "x", x);
        EXPECT_TRUE(SameValue(values[i * 5 + 1 + curve], expected)) << f.graph.equationTexts[curve] << " at " << x;
      }
    }
  }
  // From the index, not by adding up steps: row 10 000 is 0 itself.
  table.Rows(start, step, 10000, 1, values);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(TableCellText(values[2]), "undefined") << "1/x at 0";

  // The same check for pairs with t as the variable. From -1 to 1 in steps of 0.5, log(t) fails in
  // the first three rows.
  GraphFixture curves;
  curves.graph.options.graphMode = GraphMode::Parametric;
  curves.graph.equationTexts = {"cos(t)", "sin(t)", "log(t)", "t"};
  ValueTable pairs(curves.graph);
  pairs.Rows(-1, 0.5, 0, 5, values);
  for (std::size_t i = 0; i < 5; ++i) {
    const double t = -1 + 0.5 * static_cast<double>(i);
    for (std::size_t column = 0; column < 4; ++column)
      EXPECT_TRUE(SameValue(values[i * 5 + 1 + column], Single(curves.graph.equationTexts[column], "t", t)));
  }
}

TEST(ValueTable, TextsHaveTheHeaderAndTheRowsInTheirFormat) {
  GraphFixture f;
  f.graph.equationTexts = {"x/3", "sqrt(x)"};
  ValueTable table(f.graph);
  // Rows are picked by index and need not be adjacent: 0, 1 and 5 give x = -1, -0.5 and 1.5.
  const std::vector<std::size_t> rows{0, 1, 5};
  // The copy format rounds to ten significant digits; the CSV format below writes as many as it
  // takes to read the same double back.
  EXPECT_EQ(TableText(table, -1, 0.5, rows, kTableCopyFormat),
            "x\ty1\ty2\r\n-1\t-0.3333333333\tundefined\r\n-0.5\t-0.1666666667\tundefined\r\n"
            "1.5\t0.5\t1.224744871\r\n");
  EXPECT_EQ(TableText(table, -1, 0.5, rows, kTableCsvFormat),
            "x,y1,y2\r\n-1,-0.3333333333333333,undefined\r\n-0.5,-0.16666666666666666,undefined\r\n"
            "1.5,0.5,1.224744871391589\r\n");
  // Without rows the header line is still written, and the print format ends it with a plain
  // newline.
  EXPECT_EQ(TableText(table, 0, 1, {}, kTablePrintFormat), "x\ty1\ty2\n");
  EXPECT_EQ(TableCellText(-0.0), "0");
  // Ten significant digits are 1.234567890e+11, and the trailing zero is dropped.
  EXPECT_EQ(TableCellText(123456789012.0), "1.23456789e+11");
}

// 2 pi / 20 = 0.314 goes down to 0.2 while 70 / 20 = 3.5 goes up to 5; 140 / 20 = 7 gives 5 while
// 150 / 20 = 7.5 gives 10. A zero, negative, infinite or NaN width falls back to 1, so the step
// stays usable.
TEST(FollowStep, ATwentiethOfTheWidthRoundedToOneTwoOrFive) {
  const std::pair<double, double> cases[] = {{20, 1},        {2 * 3.141592653589793, 0.2}, {0.02, 0.001},
                                             {70, 5},        {140, 5},                     {150, 10},
                                             {1e300, 5e298}, {0, 1},                       {-5, 1},
                                             {INFINITY, 1},  {NAN, 1}};
  for (const auto& [width, step] : cases) EXPECT_EQ(FollowStep(width), step) << width;
}

}  // namespace
}  // namespace corvane
