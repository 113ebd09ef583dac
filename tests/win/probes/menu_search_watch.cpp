/*
 * Picks one process's entries out of the probe's shared log, which the hook fills from every
 * process it is loaded into.
 */
#include "probes/menu_search_watch.h"

#include "probes/menu_search_log.h"

namespace corvane::e2e {

MenuSearchWatch::MenuSearchWatch(const std::string& dllPath)
    : ProbeHook(dllPath, kMenuSearchProbeHook, kMenuSearchLogName, sizeof(MenuSearchLog)) {}

std::string MenuSearchWatch::keysOf(DWORD processId) const {
  std::string keys;
  const auto* log = static_cast<const MenuSearchLog*>(this->log());
  // Without a log the answer is an empty string.
  if (!log) return keys;
  for (const MenuSearch& search : log->Kept())
    if (search.processId == processId) keys += static_cast<char>(search.key);
  return keys;
}

}  // namespace corvane::e2e
