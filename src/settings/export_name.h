#pragma once
// How the Export command completes the file name the user typed.
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// Where the extension of the last path component begins (at its last dot), or name.size() when
// that component has none. A dot in a folder or drive part does not count.
std::size_t FindExtension(std::string_view name);

// Appends ".BMP" to a name without extension, but only when the longer name and its terminator
// still leave a character spare in a buffer of `capacity` characters; otherwise the name is kept.
std::string WithBitmapExtension(std::string name, std::size_t capacity);

}  // namespace corvane
