/*
 * Keeps the paths in order of use, with no two that SamePath calls equal and at most kCapacity of
 * them.
 */
#include "document/recent_files.h"

#include <algorithm>

#include "document/document_name.h"

namespace corvane {

RecentFiles::RecentFiles(const std::vector<std::string>& stored) {
  // Backwards, because Add puts each path in front: stored a, b is added as b, a and ends as a, b.
  for (auto it = stored.rbegin(); it != stored.rend(); ++it)
    if (!it->empty()) Add(*it);
}

void RecentFiles::Add(const std::string& path) {
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > std::size_t(kCapacity)) paths_.resize(kCapacity);
}

void RecentFiles::Remove(const std::string& path) {
  std::erase_if(paths_, [&](const std::string& listed) { return SamePath(listed, path); });
}

}  // namespace corvane
