#pragma once
// Installs the menu-search probe for the lifetime of this object and reads what it logged.
#include <string>

#include "probes/probe_hook.h"

namespace corvane::e2e {

class MenuSearchWatch : public ProbeHook {
 public:
  explicit MenuSearchWatch(const std::string& dllPath);

  // The characters that process's windows searched the menu bar for, in order.
  std::string keysOf(DWORD processId) const;
};

}  // namespace corvane::e2e
