/*
 * Checks how key points become the four text cells of a table row (curve, kind, x and y) and the
 * text that is copied from such rows. Most tests set equations on a graph fixture, run
 * FindKeyPoints and pass its result to KeyPointRows with the same graph. The copy test builds its
 * rows by hand and so depends on neither the finder nor a graph.
 */
#include "graph/key_point_rows.h"

#include <gtest/gtest.h>

#include "recording_host.h"

namespace corvane {
namespace {

using test::GraphFixture;
using Cells = std::array<std::string, 4>;

TEST(KeyPointRows, ShowEachPointWithSevenSignificantDigits) {
  GraphFixture f;
  f.graph.equationTexts[0] = "x^2-4";
  f.graph.equationTexts[2] = "x";
  const std::vector<KeyPointRow> rows = KeyPointRows(f.graph, FindKeyPoints(f.graph));
  // Guards the fixed indexes below, since reading past the end of the vector would be undefined.
  ASSERT_GE(rows.size(), 7u);
  EXPECT_EQ(rows[0].cells, (Cells{"y1", "root", "-2", "0"}));
  EXPECT_EQ(rows[1].cells, (Cells{"y1", "minimum", "0", "-4"}));
  EXPECT_EQ(rows[2].cells, (Cells{"y1", "y-intercept", "0", "-4"}));
  // The curves meet where x^2-4 = x, at (1 -+ sqrt(17)) / 2. Pairs come after single curves and
  // each list runs by x, so the larger solution is last.
  EXPECT_EQ(rows.back().cells, (Cells{"y1&y3", "intersection", "2.561553", "2.561553"}));
  for (const KeyPointRow& row : rows) EXPECT_TRUE(row.point.has_value());
}

// No noise shown as data: an x shows the shortest decimal inside the interval the finder narrowed
// it to, a y below what that interval leaves certain shows 0, and an asymptote has no y.
TEST(KeyPointRows, ShowNoDigitTheIntervalCannotVouchFor) {
  GraphFixture f;
  f.graph.equationTexts[0] = "x^2/4-5";
  f.graph.equationTexts[1] = "cos(x)^8";
  f.graph.equationTexts[2] = "tan(x)";
  const std::vector<KeyPointRow> rows = KeyPointRows(f.graph, FindKeyPoints(f.graph));
  const auto row = [&](const char* curve, const char* kind, const char* x) {
    for (const KeyPointRow& r : rows)
      if (r.cells[0] == curve && r.cells[1] == kind && r.cells[2] == x) return r.cells;
    // A missing row gives empty cells, so the comparison fails and prints them.
    return Cells{};
  };
  EXPECT_EQ(row("y1", "minimum", "0"), (Cells{"y1", "minimum", "0", "-5"}));
  // Near pi/2 the curve's computed value is tiny but not zero, about 1e-130, and must still show
  // as 0.
  EXPECT_EQ(row("y2", "minimum", "1.570796"), (Cells{"y2", "minimum", "1.570796", "0"}));
  EXPECT_EQ(row("y2", "maximum", "0"), (Cells{"y2", "maximum", "0", "1"}));
  EXPECT_EQ(row("y3", "root", "3.141593"), (Cells{"y3", "root", "3.141593", "0"}));
  EXPECT_EQ(row("y3", "asymptote", "1.570796"), (Cells{"y3", "asymptote", "1.570796", ""}));
  EXPECT_EQ(row("y3", "inflection", "3.141593"), (Cells{"y3", "inflection", "3.141593", "0"}));
}

TEST(KeyPointRows, ACutListEndsWithARowSayingHowManyMore) {
  // The sine has over 6000 roots between -10 and 10, far more than one list may hold.
  GraphFixture f(1920, 400);
  f.graph.equationTexts[0] = "10*sin(1000*x)";
  f.graph.equationTexts[1] = "3";
  const KeyPoints found = FindKeyPoints(f.graph);
  ASSERT_EQ(found.cuts.size(), 2u);  // the curve and its pair with the constant
  const std::vector<KeyPointRow> rows = KeyPointRows(f.graph, found);
  // Makes both indexes used below, the limit and the one after it, valid.
  ASSERT_GT(rows.size(), kMaxKeyPointsPerList + 1);
  // The listed points fill indexes 0 to the limit less one, so the row with the count comes right
  // after them and before y2's first row.
  const KeyPointRow& more = rows[kMaxKeyPointsPerList];
  EXPECT_EQ(more.cells, (Cells{"y1", std::to_string(found.cuts[0].more) + " more", "", ""}));
  EXPECT_FALSE(more.point.has_value());
  EXPECT_EQ(rows[kMaxKeyPointsPerList + 1].cells[0], "y2");
  EXPECT_EQ(rows.back().cells, (Cells{"y1&y2", std::to_string(found.cuts[1].more) + " more", "", ""}));
}

TEST(KeyPointRows, CurveModesShowOneRowSayingWhatTheyAreFor) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Polar;
  // An equation is present, so the message comes from the mode and not from an empty graph.
  f.graph.equationTexts[0] = "t";
  const std::vector<KeyPointRow> rows = KeyPointRows(f.graph, FindKeyPoints(f.graph));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].cells[0], "Key points are found for rectangular equations.");
  EXPECT_FALSE(rows[0].point.has_value());
}

TEST(KeyPointRows, CopyTextHasAHeaderAndTheChosenRowsTabSeparated) {
  const std::vector<KeyPointRow> rows{{{"y1", "root", "-2", "0"}, std::nullopt},
                                      {{"y1", "minimum", "0", "-4"}, std::nullopt},
                                      {{"y1&y2", "intersection", "2.561553", "2.561553"}, std::nullopt}};
  // The second argument holds row indexes, so row 1 is left out. Every line ends in CR LF, the
  // last one too.
  EXPECT_EQ(KeyPointsCopyText(rows, {0, 2}),
            "Curve\tKind\tx\ty\r\ny1\troot\t-2\t0\r\ny1&y2\tintersection\t2.561553\t2.561553\r\n");
  EXPECT_EQ(KeyPointsCopyText(rows, {}), "Curve\tKind\tx\ty\r\n");
  // Index 7 is past the three rows and -1 before them; both are skipped and the header remains.
  EXPECT_EQ(KeyPointsCopyText(rows, {7, -1}), "Curve\tKind\tx\ty\r\n") << "rows that do not exist";
}

}  // namespace
}  // namespace corvane
