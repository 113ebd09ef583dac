/*
 * Finds where a name's extension starts, turns the dialog's index into a filter, and uses both
 * results' types to complete a name that has no extension.
 */
#include "settings/export_name.h"

namespace corvane {

std::size_t FindExtension(std::string_view name) {
  std::size_t candidate = std::string_view::npos;
  for (std::size_t i = 0; i < name.size(); ++i) {
    switch (name[i]) {
      case '.':
        candidate = i;
        break;
      case ':':
      case '\\':
      case '/':
        // A separator starts a new component, so earlier dots are forgotten: a.b\c yields its
        // length, 5.
        candidate = std::string_view::npos;
        break;
      default:
        break;
    }
  }
  return candidate == std::string_view::npos ? name.size() : candidate;
}

ExportFilter ExportFilterOfIndex(unsigned long filterIndex) {
  if (filterIndex < static_cast<unsigned long>(ExportFilter::Bitmap) ||
      filterIndex > static_cast<unsigned long>(ExportFilter::Metafile))
    return ExportFilter::Bitmap;
  return static_cast<ExportFilter>(filterIndex);
}

std::string WithFilterExtension(std::string name, std::size_t capacity, ExportFilter filter) {
  constexpr std::string_view kExtensions[] = {".BMP", ".png", ".svg", ".emf"};
  const std::string_view extension = kExtensions[static_cast<int>(filter) - 1];
  // With capacity 10, a name of 4 characters gets its extension (4 + 4 + 1 < 10) and one of 5 is
  // kept. A trailing dot already counts as an extension.
  if (FindExtension(name) == name.size() && name.size() + extension.size() + 1 < capacity)
    name += extension;
  return name;
}

}  // namespace corvane
