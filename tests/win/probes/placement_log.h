#pragma once
// What the placement probe records inside the program under test: each move or size request of
// the program's two top-level windows as their window procedure receives it, before the system
// applies its own limits (such as the minimum tracking size) to it.
#include <windows.h>

#include "probes/shared_log.h"

namespace corvane::e2e {

struct PlacementRequest {
  DWORD processId;
  char windowClass[16];
  WINDOWPOS position;
};

using PlacementLog = SharedLog<PlacementRequest, 256>;

inline constexpr const char* kPlacementLogName = "CorvaneE2EPlacementLog";
inline constexpr const char* kPlacementProbeDll = "e2e_placement_probe.dll";
inline constexpr const char* kPlacementProbeHook = "PlacementProbeHook";
inline constexpr const char* kWatchedClasses[] = {"Corvane", "Immediate"};

}  // namespace corvane::e2e
