/*
 * Holds the names of the stored preferences and their key path to exact literal text. A setting is
 * found again only under the name it was written with, so a change in spelling, numbering or
 * suffix has to fail here. Numbered names take the number as passed, counting from one.
 */
#include "settings/preference_names.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(PreferenceNames, GraphColorsAreNumberedFromOne) {
  EXPECT_EQ(GraphColorValueName(1), "Graph_Color_1");
  EXPECT_EQ(GraphColorValueName(8), "Graph_Color_8");
}

TEST(PreferenceNames, EquationsAreNumberedFromOne) {
  EXPECT_EQ(EquationValueName(1), "Equation_1");
  EXPECT_EQ(EquationValueName(8), "Equation_8");
}

TEST(PreferenceNames, RecentFilesAreNumberedFromOne) {
  EXPECT_EQ(RecentFileValueName(1), "Recent_File_1");
  EXPECT_EQ(RecentFileValueName(4), "Recent_File_4");
}

// The mode's name goes in front, so equal numbers in different modes do not share a value.
TEST(PreferenceNames, EachModesEquationsAreNumberedFromOneAfterTheMode) {
  EXPECT_EQ(ModeEquationValueName(GraphMode::Rectangular, 1), "Rectangular_Equation_1");
  EXPECT_EQ(ModeEquationValueName(GraphMode::Parametric, 4), "Parametric_Equation_4");
  EXPECT_EQ(ModeEquationValueName(GraphMode::Polar, 8), "Polar_Equation_8");
}

// The number stands in the middle and is not padded, so 3, 12 and 256 give names of different
// lengths.
TEST(PreferenceNames, KeptVariablesAreNumberedFromOneWithTheirPart) {
  EXPECT_EQ(KeptVariableValueName(1, KeptVariablePart::Name), "Variable_1_Name");
  EXPECT_EQ(KeptVariableValueName(12, KeptVariablePart::Value), "Variable_12_Value");
  EXPECT_EQ(KeptVariableValueName(3, KeptVariablePart::Min), "Variable_3_Min");
  EXPECT_EQ(KeptVariableValueName(256, KeptVariablePart::Max), "Variable_256_Max");
}

// Position parts end in x and y, size parts in dx and dy, after a prefix for each window.
TEST(PreferenceNames, PlacementNamesAppendTheSuffix) {
  EXPECT_EQ(PlacementValueName(kMainWindowPlacement, PlacementPart::Left), "Main_Window_Dim_x");
  EXPECT_EQ(PlacementValueName(kMainWindowPlacement, PlacementPart::Top), "Main_Window_Dim_y");
  EXPECT_EQ(PlacementValueName(kImmediateWindowPlacement, PlacementPart::Width), "Imm_Window_Dim_dx");
  EXPECT_EQ(PlacementValueName(kImmediateWindowPlacement, PlacementPart::Height), "Imm_Window_Dim_dy");
}

TEST(PreferenceNames, KeyPathJoinsCompanyProductAndMajorVersion) {
  EXPECT_EQ(PreferencesKeyPath("Ostrelin", "Corvane", "1"), "Software\\Ostrelin\\Corvane\\1.x");
  // Empty parts are not skipped: their separators remain, giving three backslashes in a row before
  // ".x".
  EXPECT_EQ(PreferencesKeyPath("", "", ""), "Software\\\\\\.x");
}

}  // namespace
}  // namespace corvane
