#include "probes/placement_watch.h"

#include <algorithm>
#include <iterator>

namespace corvane::e2e {

PlacementWatch::PlacementWatch(const std::string& dllPath) {
  mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PlacementLog),
                                kPlacementLogName);
  if (mapping_) log_ = static_cast<PlacementLog*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(PlacementLog)));
  if (!log_) {
    error_ = "cannot create the shared placement log";
    return;
  }
  *log_ = PlacementLog{};
  module_ = LoadLibraryA(dllPath.c_str());
  const auto hookProc = module_ ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                      GetProcAddress(module_, kPlacementProbeHook)))
                                : nullptr;
  if (!hookProc) {
    error_ = "cannot load " + dllPath;
    return;
  }
  hook_ = SetWindowsHookExA(WH_CALLWNDPROC, hookProc, module_, 0);
  if (!hook_) error_ = "cannot install the placement hook: error " + std::to_string(GetLastError());
}

PlacementWatch::~PlacementWatch() {
  if (hook_) UnhookWindowsHookEx(hook_);
  if (module_) FreeLibrary(module_);
  if (log_) UnmapViewOfFile(log_);
  if (mapping_) CloseHandle(mapping_);
}

std::vector<WINDOWPOS> PlacementWatch::movesOf(DWORD processId, const std::string& windowClass) const {
  std::vector<WINDOWPOS> moves;
  if (!log_) return moves;
  const LONG count = std::min<LONG>(log_->count, static_cast<LONG>(std::size(log_->requests)));
  for (LONG i = 0; i < count; ++i) {
    const PlacementRequest& request = log_->requests[i];
    const bool movesOrSizes = (request.position.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    if (request.processId == processId && windowClass == request.windowClass && movesOrSizes)
      moves.push_back(request.position);
  }
  return moves;
}

}  // namespace corvane::e2e
