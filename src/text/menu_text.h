#pragma once
// What a menu item's text says: the letter after "&" is its access key, "&&" an ampersand.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The access key in lower case; none when the text has no single "&" before a character.
std::optional<char> AccessKey(std::string_view menuText);

// The text as the user reads it: without the access key's mark, the key after a tab and a
// trailing "..." ("&Export...\tCtrl+E" reads "Export").
std::string PlainMenuText(std::string_view menuText);

}  // namespace corvane
