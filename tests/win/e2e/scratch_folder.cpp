/*
 * Gives a test a directory with a name of its own under the temporary path, lists what ends up in
 * it, and reads or writes whole files as raw bytes. The constructor clears and creates the
 * directory, and the destructor deletes it. A deletion that fails hands the path to a file-wide
 * list, whose destructor tries once more at process exit.
 */
#include "e2e/scratch_folder.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace corvane::e2e {
namespace {

// The process id keeps concurrent runs apart and the counter keeps the folders of one run apart:
// process 4120 gets corvane-e2e-4120-1, then corvane-e2e-4120-2.
std::string NewFolderPath() {
  static int counter = 0;
  char temp[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof temp, temp);
  std::string folder(temp, length > 0 && length < sizeof temp ? length : 0);
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder + "\\corvane-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(++counter);
}

// Folders the program under test still held when their case ended (the save dialog keeps a
// handle on the folder it last showed until the program exits); removed when the tests end.
class Leftovers {
 public:
  ~Leftovers() {
    std::error_code error;
    for (const std::string& path : paths_) std::filesystem::remove_all(path, error);
  }
  void add(const std::string& path) { paths_.push_back(path); }

 private:
  std::vector<std::string> paths_;
};

Leftovers leftovers;

}  // namespace

ScratchFolder::ScratchFolder() : path_(NewFolderPath()) {
  std::error_code error;
  // Process ids are reused, so an earlier run may have left this name behind. create_directories
  // returns false for a folder that already exists, so created_ is true only for a new one.
  std::filesystem::remove_all(path_, error);
  created_ = std::filesystem::create_directories(path_, error);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
  if (error) leftovers.add(path_);
}

std::vector<std::string> ScratchFolder::entries() const {
  std::vector<std::string> names;
  std::error_code error;
  // A missing folder yields an empty list, and a failed step ends the walk with the names gathered
  // so far.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::string name = it->path().lexically_relative(path_).string();
    std::replace(name.begin(), name.end(), '/', '\\');
    if (it->is_directory()) name += '\\';
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream failed, so this one result covers all three steps.
  return static_cast<bool>(out.flush());
}

}  // namespace corvane::e2e
