#include "settings/preference_names.h"

#include <charconv>

namespace corvane {

std::string GraphColorValueName(int graphNumber) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, graphNumber).ptr;
  return "Graph_Color_" + std::string(digits, end);
}

std::string PlacementValueName(std::string_view baseName, PlacementPart part) {
  static constexpr const char* kSuffixes[] = {"_x", "_y", "_dx", "_dy"};
  return std::string(baseName) + kSuffixes[static_cast<int>(part)];
}

std::string PreferencesKeyPath(std::string_view company, std::string_view productName,
                               std::string_view majorVersion) {
  std::string path = "Software\\";
  path.append(company).append("\\").append(productName).append("\\").append(majorVersion).append(".x");
  return path;
}

}  // namespace corvane
