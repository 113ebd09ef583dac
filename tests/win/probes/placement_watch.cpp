/*
 * Ties the generic hook to the placement log's name and size, and filters the logged requests on
 * reading.
 */
#include "probes/placement_watch.h"

namespace corvane::e2e {

PlacementWatch::PlacementWatch(const std::string& dllPath)
    : ProbeHook(dllPath, kPlacementProbeHook, kPlacementLogName, sizeof(PlacementLog)) {}

std::vector<WINDOWPOS> PlacementWatch::movesOf(DWORD processId, const std::string& windowClass) const {
  std::vector<WINDOWPOS> moves;
  const auto* log = static_cast<const PlacementLog*>(this->log());
  if (!log) return moves;
  for (const PlacementRequest& request : log->Kept()) {
    // Dropped only when both flags are set: SWP_NOMOVE alone gives 2 against the mask 3, so a pure
    // resize is kept.
    const bool movesOrSizes = (request.position.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    if (request.processId == processId && windowClass == request.windowClass && movesOrSizes)
      moves.push_back(request.position);
  }
  return moves;
}

}  // namespace corvane::e2e
