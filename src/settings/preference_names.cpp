/*
 * Builds the names under which preferences are stored, by joining fixed prefixes, numbers and
 * suffixes. Numbers go through Numbered and are not range-checked. Stored data is found again by
 * these exact texts, so changing one orphans what was saved under it.
 */
#include "settings/preference_names.h"

#include <charconv>

namespace corvane {

namespace {

std::string Numbered(const char* prefix, int number) {
  // The longest int, -2147483648, takes 11 characters, so the conversion always fits. No
  // terminator is written, hence the string is built from the two ends.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return prefix + std::string(digits, end);
}

}  // namespace

std::string GraphColorValueName(int graphNumber) { return Numbered("Graph_Color_", graphNumber); }

std::string EquationValueName(int slotNumber) { return Numbered("Equation_", slotNumber); }

std::string RecentFileValueName(int number) { return Numbered("Recent_File_", number); }

std::string ModeEquationValueName(GraphMode mode, int slotNumber) {
  static constexpr const char* kPrefixes[] = {"Rectangular_Equation_", "Parametric_Equation_", "Polar_Equation_"};
  // GraphModeNumber is used as an index unchecked, so the prefixes must stay in its order.
  return Numbered(kPrefixes[GraphModeNumber(mode)], slotNumber);
}

std::string KeptVariableValueName(int number, KeptVariablePart part) {
  static constexpr const char* kSuffixes[] = {"_Name", "_Value", "_Min", "_Max"};
  // The suffixes follow the order of KeptVariablePart's enumerators; reordering either alone would
  // swap the stored values.
  return Numbered("Variable_", number) + kSuffixes[static_cast<int>(part)];
}

std::string PlacementValueName(std::string_view baseName, PlacementPart part) {
  static constexpr const char* kSuffixes[] = {"_x", "_y", "_dx", "_dy"};
  return std::string(baseName) + kSuffixes[static_cast<int>(part)];
}

std::string PreferencesKeyPath(std::string_view company, std::string_view productName,
                               std::string_view majorVersion) {
  std::string path = "Software\\";
  // For the parts A, B and 2 this gives Software\A\B\2.x.
  path.append(company).append("\\").append(productName).append("\\").append(majorVersion).append(".x");
  return path;
}

}  // namespace corvane
