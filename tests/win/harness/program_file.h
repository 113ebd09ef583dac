#pragma once
// What a program file carries for the system and for installers: its manifest and its version.
#include <optional>
#include <string>

namespace corvane::e2e {

// The text of the file's application manifest (resource type 24, id 1).
std::optional<std::string> ManifestOf(const std::string& path);

struct FileVersion {
  std::string fixed;  // the numeric file version as "a.b.c.d"
  std::string productFixed;
  std::string company, product, description, fileVersion, productVersion, originalName, copyright;
};

// The version resource as GetFileVersionInfo and VerQueryValue report it (US English, Unicode).
std::optional<FileVersion> VersionOf(const std::string& path);

}  // namespace corvane::e2e
