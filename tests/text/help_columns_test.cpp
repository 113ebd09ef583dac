/*
 * Pins the exact text of the Help sections, line ends included: all terms share one column, set by
 * the longest term or by the given minimum.
 */
#include "text/help_columns.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(HelpColumns, SectionsFollowAnEmptyLineAndShareOneColumn) {
  const std::vector<HelpSection> sections{
      {"Keys", {{"Ctrl+E", "File > Export"}, {"Ctrl+Shift+C", "File > Copy Graph"}}},
      {"Mouse", {{"Wheel", "zoom"}}},
  };
  // "Ctrl+Shift+C" has 12 characters and two spaces follow, so the column is 14, above the minimum
  // of 8.
  EXPECT_EQ(FormatHelpSections(sections, 8),
            "\r\nKeys:\r\n"
            "Ctrl+E        File > Export\r\n"
            "Ctrl+Shift+C  File > Copy Graph\r\n"
            "\r\nMouse:\r\n"
            "Wheel         zoom\r\n");
}

TEST(HelpColumns, ShortTermsUseTheMinimumColumn) {
  EXPECT_EQ(FormatHelpSections({{"Trace", {{"Esc", "end"}}}}, 15), "\r\nTrace:\r\nEsc            end\r\n");
  EXPECT_EQ(FormatHelpSections({{"Empty", {}}}, 15), "\r\nEmpty:\r\n");
  EXPECT_EQ(FormatHelpSections({}, 15), "");
}

}  // namespace
}  // namespace corvane
