#pragma once
// How the Export command completes the file name the user typed.
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The save dialog's file types, numbered as its filter index counts them.
enum class ExportFilter { Bitmap = 1, Png = 2, Svg = 3, Metafile = 4 };

// The save dialog's filter list in the system's form: description, pattern, each ended by a zero
// character, in the order of ExportFilter; the list ends with a second zero.
inline constexpr char kExportFilterList[] =
    "Bitmap (*.bmp)\0*.bmp\0PNG image (*.png)\0*.png\0SVG image (*.svg)\0*.svg\0Enhanced metafile (*.emf)\0*.emf\0";

// The filter the dialog reports as chosen; an index outside the list is the bitmap.
ExportFilter ExportFilterOfIndex(unsigned long filterIndex);

// Where the extension of the last path component begins (at its last dot), or name.size() when
// that component has none. A dot in a folder or drive part does not count.
std::size_t FindExtension(std::string_view name);

// Appends the chosen filter's extension (".BMP", ".png", ".svg", ".emf") to a name without extension, but only
// when the longer name and its terminator still leave a character spare in a buffer of `capacity`
// characters; otherwise the name is kept.
std::string WithFilterExtension(std::string name, std::size_t capacity, ExportFilter filter);

}  // namespace corvane
