#pragma once
// Installs the placement probe for the lifetime of this object and reads what it logged.
#include <string>
#include <vector>

#include "probes/placement_log.h"
#include "probes/probe_hook.h"

namespace corvane::e2e {

class PlacementWatch : public ProbeHook {
 public:
  explicit PlacementWatch(const std::string& dllPath);

  // The logged requests of that process's top-level window of that class, in order; only those
  // that move or size the window.
  std::vector<WINDOWPOS> movesOf(DWORD processId, const std::string& windowClass) const;
};

}  // namespace corvane::e2e
