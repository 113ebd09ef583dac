#pragma once
// What the text of a document's lines must be: UTF-8 without control characters.
#include <cstddef>
#include <string_view>

namespace corvane {

// True for well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// The characters of well-formed UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// A C0 control other than tab, or DEL: no line of a document holds one.
bool IsControlCharacter(char c);

// At most maxCharacters characters of well-formed UTF-8 text, never cutting one in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxCharacters);

}  // namespace corvane
