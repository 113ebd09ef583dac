#pragma once
// A folder of the test's own under the temporary folder, removed with its contents afterwards.
#include <optional>
#include <string>
#include <vector>

namespace corvane::e2e {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool created() const { return created_; }
  // The folder's full Windows path, without a trailing separator.
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }
  // Everything inside, as paths relative to the folder with "\" between their parts, sorted;
  // folders end with "\".
  std::vector<std::string> entries() const;

 private:
  std::string path_;
  bool created_ = false;
};

std::optional<std::string> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace corvane::e2e
