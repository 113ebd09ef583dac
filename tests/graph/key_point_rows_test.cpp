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
  ASSERT_GE(rows.size(), 7u);
  EXPECT_EQ(rows[0].cells, (Cells{"y1", "root", "-2", "0"}));
  EXPECT_EQ(rows[1].cells[1], "minimum");
  EXPECT_EQ(rows[2].cells, (Cells{"y1", "y-intercept", "0", "-4"}));
  EXPECT_EQ(rows.back().cells, (Cells{"y1&y3", "intersection", "2.561553", "2.561553"}));
  for (const KeyPointRow& row : rows) EXPECT_TRUE(row.point.has_value());
}

TEST(KeyPointRows, ACutListEndsWithARowSayingHowManyMore) {
  GraphFixture f(1920, 400);
  f.graph.equationTexts[0] = "10*sin(1000*x)";
  f.graph.equationTexts[1] = "3";
  const KeyPoints found = FindKeyPoints(f.graph);
  ASSERT_EQ(found.cuts.size(), 2u);  // the curve and its pair with the constant
  const std::vector<KeyPointRow> rows = KeyPointRows(f.graph, found);
  ASSERT_GT(rows.size(), kMaxKeyPointsPerList + 1);
  const KeyPointRow& more = rows[kMaxKeyPointsPerList];
  EXPECT_EQ(more.cells, (Cells{"y1", std::to_string(found.cuts[0].more) + " more", "", ""}));
  EXPECT_FALSE(more.point.has_value());
  EXPECT_EQ(rows[kMaxKeyPointsPerList + 1].cells[0], "y2");
  EXPECT_EQ(rows.back().cells, (Cells{"y1&y2", std::to_string(found.cuts[1].more) + " more", "", ""}));
}

TEST(KeyPointRows, CurveModesShowOneRowSayingWhatTheyAreFor) {
  GraphFixture f;
  f.graph.options.graphMode = GraphMode::Polar;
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
  EXPECT_EQ(KeyPointsCopyText(rows, {0, 2}),
            "Curve\tKind\tx\ty\r\ny1\troot\t-2\t0\r\ny1&y2\tintersection\t2.561553\t2.561553\r\n");
  EXPECT_EQ(KeyPointsCopyText(rows, {}), "Curve\tKind\tx\ty\r\n");
  EXPECT_EQ(KeyPointsCopyText(rows, {7, -1}), "Curve\tKind\tx\ty\r\n") << "rows that do not exist";
}

}  // namespace
}  // namespace corvane
