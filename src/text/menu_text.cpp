/*
 * Reads menu captions by scanning for "&", either to find the access key or to strip the marks.
 */
#include "text/menu_text.h"

#include <cctype>

namespace corvane {

std::optional<char> AccessKey(std::string_view menuText) {
  for (std::size_t i = 0; i + 1 < menuText.size(); ++i) {
    if (menuText[i] != '&') continue;
    if (menuText[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(menuText[i + 1])));
    ++i;  // "&&" is an ampersand, not a mark
  }
  return std::nullopt;
}

std::string PlainMenuText(std::string_view menuText) {
  menuText = menuText.substr(0, menuText.find('\t'));
  if (menuText.ends_with("...")) menuText.remove_suffix(3);
  std::string plain;
  for (std::size_t i = 0; i < menuText.size(); ++i) {
    // Skipping one "&" and copying what follows turns "&&" into "&"; a lone "&" at the very end is
    // kept.
    if (menuText[i] == '&' && i + 1 < menuText.size()) ++i;
    plain += menuText[i];
  }
  return plain;
}

}  // namespace corvane
