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
        candidate = std::string_view::npos;
        break;
      default:
        break;
    }
  }
  return candidate == std::string_view::npos ? name.size() : candidate;
}

std::string WithBitmapExtension(std::string name, std::size_t capacity) {
  constexpr std::string_view kExtension = ".BMP";
  if (FindExtension(name) == name.size() && name.size() + kExtension.size() + 1 < capacity)
    name += kExtension;
  return name;
}

}  // namespace corvane
