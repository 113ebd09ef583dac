#include "probes/menu_search_watch.h"

#include <algorithm>
#include <iterator>

#include "probes/menu_search_log.h"

namespace corvane::e2e {

MenuSearchWatch::MenuSearchWatch(const std::string& dllPath)
    : hook_(dllPath, kMenuSearchProbeHook, kMenuSearchLogName, sizeof(MenuSearchLog)) {}

std::string MenuSearchWatch::keysOf(DWORD processId) const {
  std::string keys;
  const auto* log = static_cast<const MenuSearchLog*>(hook_.log());
  if (!log) return keys;
  const LONG count = std::min<LONG>(log->count, static_cast<LONG>(std::size(log->searches)));
  for (LONG i = 0; i < count; ++i)
    if (log->searches[i].processId == processId) keys += static_cast<char>(log->searches[i].key);
  return keys;
}

}  // namespace corvane::e2e
