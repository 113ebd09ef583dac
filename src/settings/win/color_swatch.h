#pragma once
// The colour swatch control (class "Color"): paints itself in its colour and opens the colour
// picker when clicked. The colour lives in the first word of the window data, as 0x00RRGGBB.
#include <windows.h>

#include "graph/pixel.h"

namespace corvane {

inline constexpr const char* kSwatchClassName = "Color";

void SetSwatchColor(HWND swatch, Pixel color);
Pixel GetSwatchColor(HWND swatch);

}  // namespace corvane
