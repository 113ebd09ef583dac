#pragma once
// Installs the placement probe for the lifetime of this object and reads what it logged.
#include <windows.h>

#include <string>
#include <vector>

#include "probes/placement_log.h"

namespace corvane::e2e {

class PlacementWatch {
 public:
  explicit PlacementWatch(const std::string& dllPath);
  ~PlacementWatch();
  PlacementWatch(const PlacementWatch&) = delete;
  PlacementWatch& operator=(const PlacementWatch&) = delete;

  bool installed() const { return hook_ != nullptr; }
  const std::string& error() const { return error_; }
  // The logged requests of that process's top-level window of that class, in order; only those
  // that move or size the window.
  std::vector<WINDOWPOS> movesOf(DWORD processId, const std::string& windowClass) const;

 private:
  HANDLE mapping_ = nullptr;
  PlacementLog* log_ = nullptr;
  HMODULE module_ = nullptr;
  HHOOK hook_ = nullptr;
  std::string error_;
};

}  // namespace corvane::e2e
