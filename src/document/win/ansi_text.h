#pragma once
// Between the program's ANSI texts (fields, paths, boxes) and the UTF-8 of document files.
#include <windows.h>

#include <string>
#include <string_view>

namespace corvane {

std::string Utf8FromAnsi(std::string_view ansi);
// A character the ANSI code page lacks becomes the code page's default character.
std::string AnsiFromUtf8(std::string_view utf8);

}  // namespace corvane
