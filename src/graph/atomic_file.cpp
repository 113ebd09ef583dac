/*
 * Writes to a temporary file next to the target and renames it over the target once writing and
 * closing have both succeeded.
 */
#include "graph/atomic_file.h"

#include <filesystem>
#include <system_error>

namespace corvane {
namespace {

// A name beside path that no file has yet.
bool FreeNameBeside(const std::string& path, std::string& name) {
  // Tries path.tmp, then path.1.tmp up to path.99.tmp. A name whose check fails with an error
  // counts as taken.
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path;
    if (attempt > 0) {
      name += '.';
      name += std::to_string(attempt);
    }
    name += ".tmp";
    std::error_code error;
    if (!std::filesystem::exists(name, error) && !error) return true;
  }
  return false;
}

bool IsReadOnly(const std::filesystem::path& target) {
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  // A missing target is not read-only, so a first save goes ahead.
  if (error || !std::filesystem::exists(status)) return false;
  return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace

bool WriteFileWhole(const std::string& path, const std::function<bool(std::FILE*)>& write) {
  if (IsReadOnly(path)) return false;
  std::string partial;
  if (!FreeNameBeside(path, partial)) return false;

  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) return false;
  const bool written = write(file);
  // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (written && closed) {
    std::filesystem::rename(partial, path, error);
    if (!error) return true;
  }
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace corvane
