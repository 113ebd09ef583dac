/*
 * Reads the resources embedded in a program file without running it. ManifestOf maps the file as
 * data and copies one resource out, while VersionOf loads the version block into a local buffer
 * and queries it for the fixed numbers and the named strings. A file that cannot be read, or lacks
 * the resource, gives nullopt.
 */
#include "harness/program_file.h"

#include <windows.h>

#include <vector>

namespace corvane::e2e {
namespace {

std::string Dotted(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
         std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

std::string StringValue(const std::vector<char>& block, const char* name) {
  const std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
  char* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) ||
      !value)
    return "(missing)";
  // The reported length counts the terminating zero, which is dropped here; a length of 0 must not
  // wrap around.
  return std::string(value, length > 0 ? length - 1 : 0);
}

}  // namespace

std::optional<std::string> ManifestOf(const std::string& path) {
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return std::nullopt;
  std::optional<std::string> text;
  if (HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // The bytes belong to the mapped module, so they are copied before FreeLibrary.
    if (bytes) text.emplace(static_cast<const char*>(bytes), SizeofResource(module, resource));
  }
  FreeLibrary(module);
  return text;
}

std::optional<FileVersion> VersionOf(const std::string& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return std::nullopt;
  // The query yields a pointer into block, which must therefore outlive every use of fixed.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
    return std::nullopt;
  FileVersion version;
  version.fixed = Dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
  version.productFixed = Dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
  // A missing string becomes "(missing)" and does not fail the whole read.
  version.company = StringValue(block, "CompanyName");
  version.product = StringValue(block, "ProductName");
  version.description = StringValue(block, "FileDescription");
  version.fileVersion = StringValue(block, "FileVersion");
  version.productVersion = StringValue(block, "ProductVersion");
  version.originalName = StringValue(block, "OriginalFilename");
  version.copyright = StringValue(block, "LegalCopyright");
  return version;
}

}  // namespace corvane::e2e
