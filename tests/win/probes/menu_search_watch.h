#pragma once
// Installs the menu-search probe for the lifetime of this object and reads what it logged.
#include <string>

#include "probes/probe_hook.h"

namespace corvane::e2e {

class MenuSearchWatch {
 public:
  explicit MenuSearchWatch(const std::string& dllPath);

  bool installed() const { return hook_.installed(); }
  const std::string& error() const { return hook_.error(); }
  // The characters that process's windows searched the menu bar for, in order.
  std::string keysOf(DWORD processId) const;

 private:
  ProbeHook hook_;
};

}  // namespace corvane::e2e
