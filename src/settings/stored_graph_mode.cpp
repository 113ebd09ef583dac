/*
 * Passes on a stored mode from Rectangular to Polar and replaces others by Rectangular.
 */
#include "settings/stored_graph_mode.h"

#include "graph/graph_options.h"

namespace corvane {

std::int32_t GraphModeFromStored(std::int32_t stored) {
  return stored >= Rectangular && stored <= Polar ? stored : std::int32_t{Rectangular};
}

}  // namespace corvane
