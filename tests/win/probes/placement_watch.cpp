#include "probes/placement_watch.h"

#include <algorithm>
#include <iterator>

namespace corvane::e2e {

PlacementWatch::PlacementWatch(const std::string& dllPath)
    : hook_(dllPath, kPlacementProbeHook, kPlacementLogName, sizeof(PlacementLog)) {}

std::vector<WINDOWPOS> PlacementWatch::movesOf(DWORD processId, const std::string& windowClass) const {
  std::vector<WINDOWPOS> moves;
  const auto* log = static_cast<const PlacementLog*>(hook_.log());
  if (!log) return moves;
  const LONG count = std::min<LONG>(log->count, static_cast<LONG>(std::size(log->requests)));
  for (LONG i = 0; i < count; ++i) {
    const PlacementRequest& request = log->requests[i];
    const bool movesOrSizes = (request.position.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    if (request.processId == processId && windowClass == request.windowClass && movesOrSizes)
      moves.push_back(request.position);
  }
  return moves;
}

}  // namespace corvane::e2e
