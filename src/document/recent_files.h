#pragma once
// The File menu's list of the documents opened or saved last, most recent first.
#include <string>
#include <vector>

namespace corvane {

class RecentFiles {
 public:
  static constexpr int kCapacity = 4;

  RecentFiles() = default;
  // The list as stored: empty names and later entries of a file already listed are dropped, and
  // what is beyond the capacity.
  explicit RecentFiles(const std::vector<std::string>& stored);

  // path becomes the first entry; an earlier entry of the same file goes, the last one falls off.
  void Add(const std::string& path);
  void Remove(const std::string& path);

  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace corvane
