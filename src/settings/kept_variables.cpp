/*
 * Filters the rows read back into a list of usable variables with distinct names.
 */
#include "settings/kept_variables.h"

#include <algorithm>

namespace corvane {

int KeptVariableCount(std::int32_t stored) { return std::clamp<std::int32_t>(stored, 0, kMaxKeptVariables); }

std::vector<RangedVariable> RestoreKeptVariables(std::span<const KeptVariableValues> values) {
  std::vector<RangedVariable> kept;
  NameSet names;
  for (const KeptVariableValues& read : values) {
    if (!read.name || names.contains(*read.name)) continue;
    if (std::optional<RangedVariable> variable = RangedVariableOf(*read.name, read.value, read.min, read.max)) {
      // Only an accepted variable claims its name, so an unusable row does not block a later good
      // one. The insert must precede the move, which gives the name away.
      names.insert(variable->name);
      kept.push_back(std::move(*variable));
    }
  }
  return kept;
}

}  // namespace corvane
