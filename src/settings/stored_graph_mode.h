#pragma once
#include <cstdint>

namespace corvane {

// The program only ever stores 0, 1 or 2. Anything else (an edited or damaged value) is read as
// rectangular, so the panel labels, the menu mark and the plotter always agree on the mode.
std::int32_t GraphModeFromStored(std::int32_t stored);

}  // namespace corvane
